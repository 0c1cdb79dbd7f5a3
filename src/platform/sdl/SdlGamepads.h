#pragma once
// Every game controller SDL knows, plugged in or pulled out at any time, read into the frame's
// PadFrame. Both backends use it: the window's, and the headless one (whose tests attach SDL's
// virtual joysticks). Mappings a player adds in SDL_GameControllerDB's text format are read from
// a file given at start-up, as well as from SDL's own SDL_GAMECONTROLLERCONFIG(_FILE) settings.
#include <string>
#include <vector>

#include "platform/Input.h"

struct _SDL_GameController;

namespace lb {

class SdlGamepads {
public:
    static constexpr float kDeadZone = 0.2f;     // of a stick's full travel
    static constexpr float kTriggerPressed = 0.5f;

    SdlGamepads() = default;
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Starts SDL's controller support; `mappingFile` may be missing. False when SDL refused.
    bool Start(const std::string& mappingFile);
    bool started() const { return started_; }
    // Opens new controllers, drops pulled-out ones, and reads them all into `pad`.
    void Poll(PadFrame& pad);
    int count() const { return static_cast<int>(open_.size()); }

    // SDL's button for one of ours; SDL_CONTROLLER_BUTTON_INVALID (-1) for the triggers (axes).
    static int SdlButton(PadButton b);
    // A stick axis pair (SDL's -32768..32767) past the dead zone, rescaled to -1..1.
    static Vec2 Stick(int x, int y);

private:
    void Discover(PadFrame& pad);

    bool started_ = false;
    std::vector<_SDL_GameController*> open_;
    std::vector<int> ids_;  // joystick instance id of each open controller
    std::array<bool, PadFrame::kButtons> previous_{};
};

}  // namespace lb
