#pragma once
// A render device that draws nothing and allocates nothing: every texture is id 1 of 256 x 256,
// text is measured like a font with fixed-width characters. For measuring and checking the
// work of building frames without a GPU.
#include <string>
#include <vector>

#include "platform/RenderDevice.h"

namespace lb::test {

class QuietDevice : public RenderDevice {
public:
    int quads = 0;
    void BeginFrame() override { quads = 0; }
    void EndFrame() override {}
    int width() const override { return 1280; }
    int height() const override { return 720; }
    TextureId LoadTexture(const std::string&) override { return 1; }
    TextureId CreateTexture(int, int, const uint8_t*) override { return 1; }
    void DestroyTexture(TextureId) override {}
    TextureSize textureSize(TextureId) const override { return {256, 256}; }
    void SetClip(const PixelRect*) override {}
    void Clear(const PixelRect&, Color) override {}
    void DrawQuad(const QuadDraw&) override { ++quads; }
    TextImage Text(const TextRequest& r) override {
        return {1, static_cast<int>(r.text.size()) * r.pixelSize / 2, r.pixelSize};
    }
    bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
};

}  // namespace lb::test
