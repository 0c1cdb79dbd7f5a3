/*
 * Ties one atlas picture to the render device that made its texture. Reading ahead goes through
 * the current image reader; Load then makes the texture and Release destroys it. The remembered
 * device decides whether the texture still counts.
 */
#include "platform/TexturePage.h"

#include "platform/Engine.h"
#include "platform/ImageReader.h"
#include "platform/Log.h"

namespace lb {

namespace {
RenderDevice* CurrentDevice() {
    Backend* b = Engine::Get().backend();
    return b ? b->renderDevice() : nullptr;
}
}  // namespace

TexturePage::TexturePage(std::string label, std::string file, int w, int h)
    : label_(std::move(label)), file_(std::move(file)), w_(w), h_(h) {
    Enroll();
}

TexturePage::~TexturePage() {
    if (loaded()) Release();
}

// Goes by the device, not the texture: a page whose file failed to load counts as loaded, and a
// change of device makes the page unloaded.
bool TexturePage::loaded() const { return device_ && device_ == CurrentDevice(); }

void TexturePage::StartReading() {
    if (ImageReader* reader = ImageReader::Current()) reader->Prefetch(file_);
}

bool TexturePage::ReadingDone() const {
    const ImageReader* reader = ImageReader::Current();
    return !reader || reader->Ready(file_);
}

void TexturePage::CancelReading() {
    if (ImageReader* reader = ImageReader::Current()) reader->Forget(file_);
}

void TexturePage::Load() {
    RenderDevice* dev = CurrentDevice();
    if (!dev || device_ == dev) return;
    // Set before the attempt, so a failure is not retried on this device.
    device_ = dev;
    texture_ = dev->LoadTexture(file_);
    if (!texture_) Log::Debug("atlas page " + label_ + ": cannot load " + file_);
    if (texture_) {
        const TextureSize size = dev->textureSize(texture_);
        if (size.w > 0) {
            w_ = size.w;
            h_ = size.h;
        }
    }
}

void TexturePage::Release() {
    RenderDevice* dev = CurrentDevice();
    // An id means something only to the device that made it, so on another device it is just
    // forgotten.
    if (texture_ && dev && device_ == dev) dev->DestroyTexture(texture_);
    texture_ = 0;
    device_ = nullptr;
    CancelReading();
}

}  // namespace lb
