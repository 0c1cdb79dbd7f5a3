#pragma once
// The render device over an SDL_Renderer: textures through SDL2_image, quads through
// SDL_RenderGeometry (free corners, colour modulation, alpha blending), text through SDL2_ttf
// with a cache of text images that drops the ones not used for a while.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace lb {

class SdlRenderDevice : public RenderDevice {
public:
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    void BeginFrame() override;
    void EndFrame() override;
    int width() const override;
    int height() const override;
    TextureId LoadTexture(const std::string& file) override;
    TextureId CreateTexture(int w, int h, const uint8_t* rgba) override;
    void DestroyTexture(TextureId id) override;
    TextureSize textureSize(TextureId id) const override;
    size_t textureBytes() const override { return textureBytes_; }
    TextureSize largestTexture() const override;
    void SetClip(const PixelRect* r) override;
    void Clear(const PixelRect& r, Color c) override;
    void DrawQuad(const QuadDraw& q) override;
    TextImage Text(const TextRequest& req) override;
    bool ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) override;
    std::string EncodePng(const uint8_t* rgba, int w, int h) override;  // compressed, by SDL2_image

    size_t cachedTexts() const { return texts_.size(); }

private:
    struct TextEntry {
        std::string text;
        int font = 0, size = 0, wrap = 0;
        TextAlign align = TextAlign::Left;
        TextImage image;
        uint64_t lastUsed = 0;  // frame number
    };
    TTF_Font* FontAt(const Font& font, int px);
    TextureId Adopt(SDL_Texture* t);
    struct Held {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    TextImage RenderText(const TextRequest& req, TTF_Font* f);
    void EvictTexts();

    SDL_Renderer* renderer_;
    std::unordered_map<TextureId, Held> textures_;
    size_t textureBytes_ = 0;
    TextureId nextId_ = 1;
    std::unordered_map<uint64_t, TTF_Font*> fonts_;        // font id × pixel size
    std::unordered_map<uint64_t, TextEntry> texts_;        // hash of the request
    std::unordered_map<int, bool> fontFailed_;             // logged once per font
    uint64_t frame_ = 0;
};

}  // namespace lb
