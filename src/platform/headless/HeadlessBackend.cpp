/*
 * Collects scripted input between polls and hands it out one frame at a time. Down and up events
 * wait in next_ and are wiped by each poll, while positions and held states live in their own
 * members and persist. The controller goes through SDL's virtual joystick instead, so its state is
 * read back by the gamepad poll.
 */
#include "platform/headless/HeadlessBackend.h"

#include <SDL.h>

#include <algorithm>

namespace lb {

HeadlessBackend::~HeadlessBackend() { DetachController(); }

bool HeadlessBackend::AttachController() {
    if (virtual_) return true;
    if (!gamepads_.Start("")) return false;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;  // laid out as SDL's controller axes and buttons
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Virtual controller";
    virtualIndex_ = SDL_JoystickAttachVirtualEx(&desc);
    if (virtualIndex_ < 0) return false;
    virtual_ = SDL_JoystickOpen(virtualIndex_);
    return virtual_ != nullptr;
}

void HeadlessBackend::SetPadButton(PadButton b, bool held) {
    if (!virtual_) return;
    switch (b) {
        // Triggers are axes in SDL, so a held one is reported as fully pulled.
        case PadButton::LeftTrigger: SDL_JoystickSetVirtualAxis(virtual_, SDL_CONTROLLER_AXIS_TRIGGERLEFT, held ? 32767 : 0); return;
        case PadButton::RightTrigger: SDL_JoystickSetVirtualAxis(virtual_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, held ? 32767 : 0); return;
        default: break;
    }
    SDL_JoystickSetVirtualButton(virtual_, SdlGamepads::SdlButton(b), held ? 1 : 0);
}

void HeadlessBackend::SetPadStick(bool right, Vec2 v) {
    if (!virtual_) return;
    // Clamped before the cast so it fits 16 bits: 0.5 becomes 16383, and -2 becomes -32767.
    const auto axis = [](float f) { return static_cast<Sint16>(std::clamp(f, -1.f, 1.f) * 32767.f); };
    SDL_JoystickSetVirtualAxis(virtual_, right ? SDL_CONTROLLER_AXIS_RIGHTX : SDL_CONTROLLER_AXIS_LEFTX, axis(v.x));
    SDL_JoystickSetVirtualAxis(virtual_, right ? SDL_CONTROLLER_AXIS_RIGHTY : SDL_CONTROLLER_AXIS_LEFTY, axis(v.y));
}

void HeadlessBackend::DetachController() {
    if (!virtual_) return;
    // Closed before the device is detached; a second call returns early.
    SDL_JoystickClose(virtual_);
    SDL_JoystickDetachVirtual(virtualIndex_);
    virtual_ = nullptr;
    virtualIndex_ = -1;
}

void HeadlessBackend::PressPointer(Vec2 screen) {
    pos_ = screen;
    // Pressing again while held just moves the pointer, with no second down event.
    if (!held_) next_.pointerDown = true;
    held_ = true;
}

void HeadlessBackend::MovePointer(Vec2 screen) { pos_ = screen; }

void HeadlessBackend::ReleasePointer() {
    // A press and release before one poll report both events in that frame, with pointerHeld
    // false.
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

void HeadlessBackend::TapPointer(Vec2 screen) {
    pos_ = screen;
    next_.pointerDown = true;
    next_.pointerUp = true;
    // A tap also ends any hold in progress.
    held_ = false;
}

void HeadlessBackend::PressKey(Key k) {
    next_.keysDown[static_cast<size_t>(k)] = true;
    // Set in next_, so the key counts as held for a single frame unless HoldKey keeps it.
    next_.keysHeld[static_cast<size_t>(k)] = true;
}

void HeadlessBackend::HoldKey(Key k, bool held) {
    const auto i = static_cast<size_t>(k);
    if (held && !keysHeld_[i]) next_.keysDown[i] = true;
    keysHeld_[i] = held;
}

bool HeadlessBackend::PollInput(InputFrame& frame) {
    frame = next_;
    // Merged with OR, so a key from PressKey is not overwritten by an unheld state.
    for (size_t i = 0; i < keysHeld_.size(); ++i) frame.keysHeld[i] = frame.keysHeld[i] || keysHeld_[i];
    frame.pointerHeld = held_;
    frame.pointerPosition = pos_;
    frame.secondHeld = secondHeld_;
    frame.secondPosition = secondPos_;
    gamepads_.Poll(frame.pad);
    // Cleared after copying, so each event is delivered once.
    next_ = InputFrame{};
    return !quit_;
}

}  // namespace lb
