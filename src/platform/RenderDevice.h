#pragma once
// What the renderers draw through: textures by id, textured or solid quads with four free corners,
// cached text images, a clip rectangle, and a read-back of the finished frame.
// All positions are window pixels: origin at the top-left corner, y down.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace lb {

class Font;

using TextureId = uint32_t;  // 0 is "no texture": a quad without texture is a solid colour

// Whole pixels, top-left origin.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

struct TextureSize {
    int w = 0, h = 0;
};

// One quad. corners[0..3] are where the source image's top-left, top-right, bottom-right and
// bottom-left corners land on the screen, so rotation, scale and mirroring are all in the corners.
struct QuadDraw {
    TextureId texture = 0;
    std::array<Vec2, 4> corners{};
    Rect source{};               // texture pixels, top-left origin; w or h of 0 = the whole texture
    Color color = Color::White();  // multiplies the texture (tint and alpha)
    bool flipX = false;          // mirrors the source inside the same corners
    bool flipY = false;
    std::string_view name;       // what is drawn (sprite name, text), kept by recording devices only
};

enum class TextAlign : uint8_t { Left, Center, Right };

// A request for a text image; the text is drawn white so that one image serves every colour.
struct TextRequest {
    const Font* font = nullptr;
    int pixelSize = 16;          // height of a line in pixels
    std::string_view text;       // UTF-8; '\n' starts a new line
    TextAlign align = TextAlign::Left;  // of lines within the image
    int wrapWidth = 0;           // > 0: words wrap at this many pixels
};

struct TextImage {
    TextureId texture = 0;       // 0 when the text is empty or could not be drawn
    int w = 0, h = 0;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // ---- frame --------------------------------------------------------------------------------
    // The render system brackets every frame's drawing with these; BeginFrame clears to black.
    virtual void BeginFrame() = 0;
    virtual void EndFrame() = 0;
    virtual int width() const = 0;   // the drawable area in pixels
    virtual int height() const = 0;

    // ---- textures -----------------------------------------------------------------------------
    // 0 when the file cannot be read.
    virtual TextureId LoadTexture(const std::string& file) = 0;
    // `rgba`: w*h*4 bytes, rows top to bottom.
    virtual TextureId CreateTexture(int w, int h, const uint8_t* rgba) = 0;
    virtual void DestroyTexture(TextureId id) = 0;
    virtual TextureSize textureSize(TextureId id) const = 0;
    // Memory of every texture it holds (4 bytes a pixel), text images included, and the largest
    // texture: figures for benchmarks.
    virtual size_t textureBytes() const { return 0; }
    virtual TextureSize largestTexture() const { return {}; }

    // ---- drawing ------------------------------------------------------------------------------
    // Limits drawing to `r` until the next call; nullptr lifts the limit.
    virtual void SetClip(const PixelRect* r) = 0;
    // Fills `r` with `c`, replacing what is there (alpha included); ignores the clip.
    virtual void Clear(const PixelRect& r, Color c) = 0;
    virtual void DrawQuad(const QuadDraw& q) = 0;
    // A solid, axis-aligned rectangle blended over what is there.
    void FillRect(const Rect& screen, Color c);

    // ---- text ---------------------------------------------------------------------------------
    // The cached image of a text (made on first request; unused ones are dropped after a while).
    virtual TextImage Text(const TextRequest& req) = 0;
    TextImage MeasureText(const TextRequest& req) { return Text(req); }
    // Draws a text image with its top-left corner at `topLeft`, unrotated.
    void DrawText(const TextRequest& req, Vec2 topLeft, Color c);

    // ---- capture ------------------------------------------------------------------------------
    // The frame drawn so far as RGBA rows, top to bottom. Valid between the end of drawing and
    // the present (end-of-frame routines). False when the device cannot read back.
    virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) = 0;
    // A PNG file of RGBA pixels (the plain writer of Png.h unless the device compresses better).
    virtual std::string EncodePng(const uint8_t* rgba, int w, int h);
};

}  // namespace lb
