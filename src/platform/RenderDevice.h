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

// A convex polygon around a picture's visible pixels, drawn in place of its whole quad where that
// pays: points clockwise as fractions of the source (0..1 across, 0..1 down), mapped through the
// quad's corners like the source itself.
struct QuadOutline {
    static constexpr int kMaxPoints = 8;
    std::array<Vec2, kMaxPoints> points{};
    int count = 0;   // 0: none, the whole quad is drawn
    float area = 1;  // the part of the quad's area it covers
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
    bool opaque = false;         // every source pixel is opaque and so is the colour: no blending
    // Nothing visible lies outside this polygon of the source (owned by the sprite): a device
    // may draw it instead of the whole quad. nullptr: the whole quad.
    const QuadOutline* outline = nullptr;
    std::string_view name;       // what is drawn (sprite name, text), kept by recording devices only
};

// Where a quad's visible part lands: its corners, or, for a quad of a source with an outline
// (QuadDraw::outline), the outline's points (a flip mirrors them). Returns the number of points.
int VisibleOutline(const QuadDraw& q, Vec2 out[QuadOutline::kMaxPoints]);

enum class TextAlign : uint8_t { Left, Center, Right };

// A request for a text image; the text is drawn white so that one image serves every colour.
struct TextRequest {
    const Font* font = nullptr;
    int pixelSize = 16;          // height of a line in pixels
    std::string_view text;       // UTF-8; '\n' starts a new line
    TextAlign align = TextAlign::Left;  // of lines within the image
    int wrapWidth = 0;           // > 0: words wrap at this many pixels
    // > 0: the text is drawn outlined this many pixels wide (see TextOutline.h), the outline at
    // `outlineAlpha`; a device that bakes outlines makes the outline image with the text image.
    float outlineWidth = 0;
    float outlineAlpha = 1;
};

struct TextImage {
    TextureId texture = 0;       // 0 when the text is empty or could not be drawn
    int w = 0, h = 0;
    // The part of the image the glyphs touch (and a clear pixel around); w = 0: all of it.
    // Layout uses w and h; drawing covers only this part.
    PixelRect ink{};
    // The baked outline, when the request asked for one and the device bakes them (0 otherwise):
    // white, outlinePad pixels wider than the text image on each side (the text's pixel (x, y) is
    // its (x + outlinePad, y + outlinePad)), its alpha the outline's; outlineInk as ink. It may
    // share the text's texture (so that the two quads go in one draw call), from row outlineTop.
    TextureId outline = 0;
    int outlinePad = 0;
    int outlineTop = 0;
    PixelRect outlineInk{};
};

// The part of a quad between fractions u0..u1 across and v0..v1 down of its picture (corners as
// in QuadDraw: top-left, top-right, bottom-right, bottom-left).
inline std::array<Vec2, 4> SubQuad(const std::array<Vec2, 4>& c, float u0, float v0, float u1, float v1) {
    const auto at = [&](float u, float v) {
        const Vec2 top = Vec2::Lerp(c[0], c[1], u), bottom = Vec2::Lerp(c[3], c[2], u);
        return Vec2::Lerp(top, bottom, v);
    };
    return {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)};
}

// A text image mapped onto four screen corners: only its ink is drawn, where it lands. `top`: the
// texture row the image starts at.
void DrawTextImage(class RenderDevice& dev, const TextImage& img, const std::array<Vec2, 4>& corners, Color c,
                   std::string_view name, int top = 0);

class RenderDevice {
public:
    RenderDevice();
    virtual ~RenderDevice() = default;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;
    // Unique for every device made in this run, so that a new device is never mistaken for the
    // one before it at the same address.
    uint64_t serial() const { return serial_; }

    // ---- frame --------------------------------------------------------------------------------
    // The render system brackets every frame's drawing with these; BeginFrame clears to black.
    virtual void BeginFrame() = 0;
    virtual void EndFrame() = 0;
    virtual int width() const = 0;   // the drawable area in pixels
    virtual int height() const = 0;
    // True once after the picture on show was lost (the window was uncovered or its buffers
    // replaced): the next frame must be drawn even when nothing in it changed.
    virtual bool TakePictureLost() { return false; }
    // A device that can keep a frame's picture for the next one says whether it holds the last
    // frame's (keepsPicture). Then it may be told, just before BeginFrame, that only `area`
    // changes: it redraws only there (the frame's commands are all sent; what falls outside is
    // left as it was). KeepNextPicture asks it to keep the next frame's picture, so that the
    // frame after can be limited. Devices that keep nothing ignore both.
    virtual bool keepsPicture() const { return false; }
    virtual void LimitNextFrame(const PixelRect& area) { (void)area; }
    virtual void KeepNextPicture() {}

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

private:
    uint64_t serial_;
};

}  // namespace lb
