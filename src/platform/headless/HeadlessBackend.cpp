#include "platform/headless/HeadlessBackend.h"

namespace lb {

void HeadlessBackend::PressPointer(Vec2 screen) {
    pos_ = screen;
    if (!held_) next_.pointerDown = true;
    held_ = true;
}

void HeadlessBackend::MovePointer(Vec2 screen) { pos_ = screen; }

void HeadlessBackend::ReleasePointer() {
    if (held_) next_.pointerUp = true;
    held_ = false;
}

void HeadlessBackend::PressSecond(Vec2 screen) {
    secondPos_ = screen;
    if (!secondHeld_) next_.secondDown = true;
    secondHeld_ = true;
}

void HeadlessBackend::ReleaseSecond() {
    if (secondHeld_) next_.secondUp = true;
    secondHeld_ = false;
}

void HeadlessBackend::PressKey(Key k) {
    next_.keysDown[static_cast<size_t>(k)] = true;
    next_.keysHeld[static_cast<size_t>(k)] = true;
}

bool HeadlessBackend::PollInput(InputFrame& frame) {
    frame = next_;
    frame.pointerHeld = held_;
    frame.pointerPosition = pos_;
    frame.secondHeld = secondHeld_;
    frame.secondPosition = secondPos_;
    next_ = InputFrame{};
    return !quit_;
}

}  // namespace lb
