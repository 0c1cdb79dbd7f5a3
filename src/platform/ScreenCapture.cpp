/*
 * Passes capture requests to the render system and, for screenshots, encodes the delivered pixels
 * as PNG and writes them, reporting the result through the callback.
 */
#include "platform/ScreenCapture.h"

#include <new>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/RenderDevice.h"
#include "platform/RenderSystem.h"

namespace lb {

void ScreenCapture::CapturePixels(std::function<void(const std::vector<uint8_t>&, int, int)> done) {
    RenderSystem::Get().RequestCapture(std::move(done));
}

void ScreenCapture::CaptureScreenshot(const std::string& path, std::function<void(bool)> done) {
    RenderSystem::Get().RequestCapture([path, done = std::move(done)](const std::vector<uint8_t>& rgba, int w, int h) {
        bool ok = false;
        Backend* b = Engine::Get().backend();
        RenderDevice* dev = b ? b->renderDevice() : nullptr;
        // Four bytes a pixel: a 2 by 3 frame must come with exactly 24. The cast makes the product
        // size_t, so it is not computed in int.
        if (dev && w > 0 && h > 0 && rgba.size() == static_cast<size_t>(w) * h * 4) {
            try {
                ok = Files::WriteAll(path, dev->EncodePng(rgba.data(), w, h));
            } catch (const std::bad_alloc&) {
                // Running out of memory leaves ok false, so `done` still hears of the failure.
                Log::Debug("not enough memory to encode the screenshot");
            }
            if (!ok) Log::Debug("cannot write screenshot " + path);
        } else {
            Log::Debug("no frame to capture for " + path);
        }
        if (done) done(ok);
    });
}

}  // namespace lb
