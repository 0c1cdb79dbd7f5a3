#pragma once
// Screen capture: the finished frame as pixels or as a PNG file.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lb {

class ScreenCapture {
public:
    // After this frame is drawn (before it is shown), writes it as a PNG to `path`, replacing the
    // file atomically, then calls `done` with true on success. Nothing is written (done(false))
    // without a render device that can read back.
    static void CaptureScreenshot(const std::string& path, std::function<void(bool)> done = {});
    // After this frame is drawn, hands its pixels over (RGBA rows, top to bottom).
    static void CapturePixels(std::function<void(const std::vector<uint8_t>& rgba, int w, int h)> done);
};

}  // namespace lb
