/*
 * Makes a picture of the screen in two ways. NativeShare starts a routine that requests the
 * frame's pixels, waits for the callback, encodes them and passes the file's path to the share
 * sheet. CreateScreenshot leaves capture and writing to ScreenCapture and just remembers the path.
 * Both use screenshotName, one under the cache path, the other under the data path.
 */
#include "services/ShareManager.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PlatformServices.h"
#include "platform/RenderDevice.h"
#include "platform/ScreenCapture.h"
#include "platform/SingleInstance.h"

namespace lb {

void ShareManager::Awake() {
    if (!KeepFirstInstanceForRun(Instance, this)) return;
    // The shared text uses this copy, so changing appUrl afterwards does not alter the link.
    AppUrl = appUrl;
}

void ShareManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

std::string ShareManager::SharePath() const {
    return (std::filesystem::path(Files::temporaryCachePath()) / screenshotName).string();
}

void ShareManager::NativeShare() { StartRoutine(ieNativeShare()); }

Routine ShareManager::ieNativeShare() {
    // The capture is taken once this frame is fully drawn, before it is shown.
    auto captured = std::make_shared<bool>(false);
    // Shared between the routine and the capture callback, so whichever lives longer still has
    // valid memory.
    auto pixels = std::make_shared<std::vector<uint8_t>>();
    auto size = std::make_shared<std::pair<int, int>>(0, 0);
    ScreenCapture::CapturePixels([captured, pixels, size](const std::vector<uint8_t>& rgba, int w, int h) {
        *pixels = rgba;
        *size = {w, h};
        *captured = true;
    });
    // A named awaiter: g++ 12 destroys a capturing temporary inside co_await twice.
    auto frameCaptured = WaitUntil([captured] { return *captured; });
    co_await frameCaptured;

    const auto [w, h] = *size;
    Backend* backend = Engine::Get().backend();
    RenderDevice* dev = backend ? backend->renderDevice() : nullptr;
    // Four bytes a pixel: 1280 x 720 must give 3,686,400. The size_t cast keeps a large product
    // from overflowing int, and the sign tests before it keep a negative size from turning into a
    // huge one.
    if (!dev || w <= 0 || h <= 0 || pixels->size() != static_cast<size_t>(w) * h * 4) {
        Log::Debug("SHARE: no frame to capture");
        co_return;
    }
    // An opaque picture: the window has no alpha to share.
    for (size_t i = 3; i < pixels->size(); i += 4) (*pixels)[i] = 255;
    const std::string path = SharePath();
    if (!Files::WriteAll(path, dev->EncodePng(pixels->data(), w, h))) {
        Log::Debug("SHARE: cannot write " + path);
        co_return;
    }
    // clear alone keeps the capacity; shrink_to_fit asks for the memory back before the sheet
    // opens.
    pixels->clear();
    pixels->shrink_to_fit();
    if (ShareSheet* sheet = PlatformServices::shareSheet())
        sheet->Share(path, shareSubject, shareText + " " + AppUrl);
    else
        Log::Debug("SHARE: no share sheet installed");
}

void ShareManager::CreateScreenshot() {
    ScreenshotPath = (std::filesystem::path(Files::persistentDataPath()) / screenshotName).string();
    ScreenCapture::CaptureScreenshot(ScreenshotPath);
}

}  // namespace lb
