#pragma once
// How text is outlined, for UI text and world labels alike: the glyph image drawn again in the
// outline colour at eight points around it, `width` away, before the text itself.
//
// A device that bakes outlines gives the text image an outline image beside it: the eight copies
// composited once, when the text image is made, so an outlined text costs two quads, not nine.
// Other devices get the eight copies.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/Math.h"
#include "platform/RenderDevice.h"

namespace lb {

inline std::array<Vec2, 8> OutlineOffsets(float width) {
    const float o = width, d = width * 0.7071f;
    return {Vec2{o, 0}, Vec2{-o, 0}, Vec2{0, o}, Vec2{0, -o}, Vec2{d, d}, Vec2{-d, d}, Vec2{d, -d}, Vec2{-d, -d}};
}

// Pixels the outline image adds on each side of the text image for an outline `width` pixels wide.
int OutlinePad(float width);

// Alpha values of an image: `w` x `h`, one every `step` bytes along a row, rows `stride` bytes apart
// (a plain alpha plane has step 1 and stride w; the alpha bytes of RGBA pixels, step 4).
struct AlphaView {
    const uint8_t* data = nullptr;
    int w = 0, h = 0;
    int step = 1, stride = 0;
};

// Where a copy drawn at a fractional offset lands: read between pixels by a linear filter, as a
// GPU draws it, or moved to the whole pixel at or before the offset, as SDL's software renderer
// places an unscaled image (it truncates the position).
enum class OutlineShift : uint8_t { Filtered, WholePixels };

// The outline of a glyph mask: the mask dilated by the eight OutlineOffsets(width), its alpha what
// the eight copies drawn at `alpha` leave when stacked, 1 - prod(1 - alpha * a_i), where a_i is
// the copy's alpha at that pixel. `out` takes (w + 2 pad) x (h + 2 pad) values, pad =
// OutlinePad(width), rows top to bottom, one every `outStep` bytes; the mask's pixel (x, y) is its
// (x + pad, y + pad).
void BakeOutline(const AlphaView& mask, float width, float alpha, uint8_t* out, int outStep = 1,
                 OutlineShift shift = OutlineShift::Filtered);

// A text image on its four screen corners (as DrawTextImage) in colour `c`, outlined `width` image
// pixels wide in `outline` (0: no outline): from the image's baked outline when it has one, drawn
// with the text's alpha, or else as the eight copies. The outline goes under the text.
void DrawOutlinedText(RenderDevice& dev, const TextImage& img, const std::array<Vec2, 4>& corners, Color c,
                      float width, Color outline, std::string_view name);

}  // namespace lb
