/*
 * Merges the connected controllers into one PadFrame per poll, so two pads act as one. Poll reads
 * nothing until Start has succeeded; after that it refreshes SDL's state, has Discover bring the
 * list of open controllers up to date, and then combines their buttons, triggers and sticks. The
 * open handles and their instance ids sit in two parallel vectors that must change together. The
 * merged buttons of the last poll are kept, and presses are found by comparing against them.
 */
#include "platform/sdl/SdlGamepads.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "platform/Files.h"
#include "platform/Log.h"

namespace lb {

namespace {

constexpr size_t kMaxMappingBytes = size_t{4} << 20;

// Indexed by the value of PadButton, so the order must follow that enum. The assert below checks
// only the length; two swapped entries would still compile.
constexpr SDL_GameControllerButton kSdlButton[] = {
    SDL_CONTROLLER_BUTTON_A,           SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,           SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_BACK,        SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_INVALID,     SDL_CONTROLLER_BUTTON_INVALID,  // the triggers are axes
    SDL_CONTROLLER_BUTTON_DPAD_UP,     SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,   SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};
static_assert(std::size(kSdlButton) == PadFrame::kButtons);

// The threshold is cut to a whole number: 32767 * 0.5 = 16383.5 becomes 16383, so 16384 is the
// first reading that counts as pressed.
bool TriggerPressed(SDL_GameController* c, SDL_GameControllerAxis axis) {
    return SDL_GameControllerGetAxis(c, axis) > static_cast<Sint16>(32767 * SdlGamepads::kTriggerPressed);
}

}  // namespace

int SdlGamepads::SdlButton(PadButton b) { return kSdlButton[static_cast<size_t>(b)]; }

SdlGamepads::~SdlGamepads() {
    // The handles are closed while the subsystem that owns them is still running.
    for (SDL_GameController* c : open_) SDL_GameControllerClose(c);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepads::Start(const std::string& mappingFile) {
    if (started_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Debug(std::string("no game controllers: ") + SDL_GetError());
        return false;
    }
    // Set before the mappings are read, because a missing or unreadable mapping file does not make
    // Start fail.
    started_ = true;
    // The state is read every frame; queued controller events would only pile up.
    SDL_GameControllerEventState(SDL_IGNORE);
    std::error_code ec;
    if (!mappingFile.empty() && std::filesystem::is_regular_file(mappingFile, ec)) {
        // Read with a limit like every file the game reads (the whole community list is well
        // under a megabyte).
        const Files::ReadResult text = Files::Read(mappingFile, kMaxMappingBytes);
        // SDL reads straight from the bytes of `text`, which outlive the call; the final 1 makes
        // it close the RWops itself.
        const int added = text.ok() ? SDL_GameControllerAddMappingsFromRW(
                                          SDL_RWFromConstMem(text.bytes.data(), static_cast<int>(text.bytes.size())), 1)
                                    : -1;
        if (added < 0)
            Log::Debug("controller mappings in " + mappingFile + " unreadable: " +
                       (text.ok() ? std::string(SDL_GetError()) : "it " + text.problem));
        else
            Log::Debug("controller mappings from " + mappingFile + ": " + std::to_string(added));
    }
    return true;
}

Vec2 SdlGamepads::Stick(int x, int y) {
    Vec2 v{static_cast<float>(x) / 32767.f, static_cast<float>(y) / 32767.f};
    const float len = v.Length();
    // This also keeps a centred stick, whose length is 0, from being divided by below.
    if (len <= kDeadZone) return {};
    // Radial: the direction stays, the travel past the dead zone maps onto 0..1.
    const float scaled = std::min(1.f, (len - kDeadZone) / (1.f - kDeadZone));
    return v * (scaled / len);
}

void SdlGamepads::Discover(PadFrame& pad) {
    // Runs backwards so that an erase does not shift the entries still to be visited.
    for (size_t i = open_.size(); i-- > 0;) {
        if (SDL_GameControllerGetAttached(open_[i])) continue;
        Log::Debug("controller pulled out");
        SDL_GameControllerClose(open_[i]);
        open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(i));
        ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(i));
        pad.detached = true;
    }
    const int n = SDL_NumJoysticks();
    for (int i = 0; i < n; ++i) {
        if (!SDL_IsGameController(i)) continue;
        // The device index i can change as controllers come and go; the instance id stays the same
        // while one is connected, so it tells which are already open.
        const int id = SDL_JoystickGetDeviceInstanceID(i);
        if (std::find(ids_.begin(), ids_.end(), id) != ids_.end()) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        // A controller that fails to open is not recorded, so the next poll tries it again.
        if (!c) continue;
        const char* name = SDL_GameControllerName(c);
        Log::Debug(std::string("controller plugged in: ") + (name ? name : "?"));
        open_.push_back(c);
        ids_.push_back(id);
        pad.attached = true;
    }
}

void SdlGamepads::Poll(PadFrame& pad) {
    // Cleared before the check, so the caller gets a neutral frame when controller support is not
    // running.
    pad = PadFrame{};
    if (!started_) return;
    // Must come before Discover and the reads below, which see the state as of this update.
    SDL_GameControllerUpdate();
    Discover(pad);
    pad.connected = !open_.empty();
    for (SDL_GameController* c : open_) {
        for (size_t b = 0; b < PadFrame::kButtons; ++b)
            if (kSdlButton[b] != SDL_CONTROLLER_BUTTON_INVALID && SDL_GameControllerGetButton(c, kSdlButton[b]))
                pad.held[b] = true;
        if (TriggerPressed(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT)) pad.held[static_cast<size_t>(PadButton::LeftTrigger)] = true;
        if (TriggerPressed(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT))
            pad.held[static_cast<size_t>(PadButton::RightTrigger)] = true;
        const Vec2 left = Stick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX),
                                SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
        const Vec2 right = Stick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTX),
                                 SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTY));
        // The stick pushed furthest wins; on a tie the controller opened earlier keeps it.
        if (left.Length() > pad.leftStick.Length()) pad.leftStick = left;
        if (right.Length() > pad.rightStick.Length()) pad.rightStick = right;
    }
    // Compares the merged state, so pressing a button that another controller already holds is not
    // a new press. previous_ may be replaced only after this loop.
    for (size_t b = 0; b < PadFrame::kButtons; ++b) pad.down[b] = pad.held[b] && !previous_[b];
    previous_ = pad.held;
}

}  // namespace lb
