/*
 * Carries the window's size, position and fullscreen flag between the settings store and the SDL
 * backend.
 */
#include "app/WindowSettings.h"

#include <algorithm>

#include "platform/Settings.h"

namespace lb {

namespace {
// Sizes outside this range in the file are someone's edit or an old fault, not a window.
constexpr int kMinSize = 64;
constexpr int kMaxSize = 16384;
}  // namespace

void WindowSettings::Restore(SdlBackend::Options& o, bool sizeGiven) {
    if (!sizeGiven && Settings::HasKey(kWidth) && Settings::HasKey(kHeight)) {
        const int w = Settings::GetInt(kWidth), h = Settings::GetInt(kHeight);
        // Both sizes must pass or neither is used: a stored 1280 by 40 leaves the options' own
        // size.
        if (w >= kMinSize && w <= kMaxSize && h >= kMinSize && h <= kMaxSize) {
            o.width = w;
            o.height = h;
        }
    }
    if (Settings::HasKey(kX) && Settings::HasKey(kY)) o.position = SDL_Point{Settings::GetInt(kX), Settings::GetInt(kY)};
    o.fullscreen = Settings::GetInt(kFullscreen, 0) != 0;
}

void WindowSettings::Store(const SdlBackend::WindowState& s) {
    Settings::SetInt(kX, s.x);
    Settings::SetInt(kY, s.y);
    // Clamped to the range Restore accepts, so a stored size is not turned down at the next start:
    // 20 is saved as 64.
    Settings::SetInt(kWidth, std::clamp(s.width, kMinSize, kMaxSize));
    Settings::SetInt(kHeight, std::clamp(s.height, kMinSize, kMaxSize));
    Settings::SetInt(kFullscreen, s.fullscreen ? 1 : 0);
}

}  // namespace lb
