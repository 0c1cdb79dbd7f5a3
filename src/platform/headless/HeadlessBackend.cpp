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

void HeadlessBackend::TapPointer(Vec2 screen) {
    pos_ = screen;
    next_.pointerDown = true;
    next_.pointerUp = true;
    held_ = false;
}

void HeadlessBackend::PressKey(Key k) {
    next_.keysDown[static_cast<size_t>(k)] = true;
    next_.keysHeld[static_cast<size_t>(k)] = true;
}

bool HeadlessBackend::PollInput(InputFrame& frame) {
    frame = next_;
    frame.pointerHeld = held_;
    frame.pointerPosition = pos_;
    next_ = InputFrame{};
    return !quit_;
}

}  // namespace lb
