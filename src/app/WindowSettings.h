#pragma once
// The window's size, position and fullscreen flag, kept in the settings store between runs so
// that the game opens where the player left it.
#include "platform/sdl/SdlBackend.h"

namespace lb {

class WindowSettings {
public:
    static constexpr const char* kX = "WindowX";
    static constexpr const char* kY = "WindowY";
    static constexpr const char* kWidth = "WindowWidth";
    static constexpr const char* kHeight = "WindowHeight";
    static constexpr const char* kFullscreen = "WindowFullscreen";

    // What was saved goes into `o`; the size only when the command line named none.
    static void Restore(SdlBackend::Options& o, bool sizeGiven);
    // Kept in the store; written with its next flush.
    static void Store(const SdlBackend::WindowState& s);
};

}  // namespace lb
