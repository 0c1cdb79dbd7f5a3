#pragma once
// The SDL backend for tests: the offscreen video driver unless the run names another, so no
// window opens; null with the reason in `error` when SDL cannot start.
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sdl/SdlBackend.h"

namespace lb::test {

inline std::unique_ptr<SdlBackend> OpenOffscreenSdl(const SdlBackend::Options& o, std::string& error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    bool noDisplay = false;
    return SdlBackend::Create(o, error, noDisplay);
}

}  // namespace lb::test
