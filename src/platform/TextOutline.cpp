#include "platform/TextOutline.h"

#include <cmath>

namespace lb {

int OutlinePad(float width) { return width > 0 ? static_cast<int>(std::ceil(width - 1e-3f)) : 0; }

void BakeOutline(const AlphaView& mask, float width, float alpha, uint8_t* out, int outStep, OutlineShift shift) {
    const int pad = OutlinePad(width);
    const int ow = mask.w + 2 * pad, oh = mask.h + 2 * pad;
    if (mask.w <= 0 || mask.h <= 0) return;
    // A copy drawn at offset (dx, dy) shows at pixel (x, y) the mask at (x - dx, y - dy), read
    // between its four nearest pixels: the same four weights for every pixel of that copy.
    struct Tap {
        int x, y;     // the nearest mask pixel up and to the left of the point read
        float w[4];   // weights of (x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)
    };
    Tap taps[8];
    const auto offsets = OutlineOffsets(width);
    // An offset within a thousandth of a whole pixel is that pixel (1.4142 x 0.7071 is not quite 1).
    auto landed = [shift](float v) {
        const float r = std::round(v);
        if (std::fabs(v - r) < 1e-3f) return r;
        return shift == OutlineShift::WholePixels ? std::floor(v) : v;
    };
    for (size_t i = 0; i < offsets.size(); ++i) {
        const float sx = -landed(offsets[i].x), sy = -landed(offsets[i].y);  // where the copy reads the mask
        const float fx = std::floor(sx), fy = std::floor(sy);
        const float tx = sx - fx, ty = sy - fy;
        taps[i] = {static_cast<int>(fx), static_cast<int>(fy),
                   {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty}};
    }
    auto at = [&](int x, int y) -> float {
        if (x < 0 || y < 0 || x >= mask.w || y >= mask.h) return 0;
        return mask.data[static_cast<size_t>(y) * mask.stride + static_cast<size_t>(x) * mask.step];
    };
    const float k = alpha / 255.f;
    for (int y = 0; y < oh; ++y) {
        for (int x = 0; x < ow; ++x) {
            const int mx = x - pad, my = y - pad;  // this pixel on the mask
            float clear = 1;                       // what the stacked copies let through
            for (const Tap& t : taps) {
                const int sx = mx + t.x, sy = my + t.y;
                const float a = t.w[0] * at(sx, sy) + t.w[1] * at(sx + 1, sy) + t.w[2] * at(sx, sy + 1) +
                                t.w[3] * at(sx + 1, sy + 1);
                clear *= 1 - k * a;
            }
            const float v = std::lround((1 - clear) * 255.f);
            out[(static_cast<size_t>(y) * ow + x) * outStep] = static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
        }
    }
}

void DrawOutlinedText(RenderDevice& dev, const TextImage& img, const std::array<Vec2, 4>& corners, Color c,
                      float width, Color outline, std::string_view name) {
    if (!img.texture || img.w <= 0 || img.h <= 0) return;
    if (width > 0 && outline.a > 0) {
        // One pixel of the image across and down, on the screen.
        const Vec2 across = (corners[1] - corners[0]) / static_cast<float>(img.w);
        const Vec2 down = (corners[3] - corners[0]) / static_cast<float>(img.h);
        if (img.outline) {
            // Its alpha is the outline's own already; the text's alpha fades it.
            const float pad = static_cast<float>(img.outlinePad);
            Vec2 a = across * pad, d = down * pad;
            // Upright at about its own size (text is made at its size on screen), the outline keeps
            // a whole number of pixels from the text: a renderer that puts images on whole pixels
            // (SDL's software one truncates each position) then puts both on the same grid.
            if (across.y == 0 && down.x == 0 && std::round(std::fabs(a.x)) == pad && std::round(std::fabs(d.y)) == pad) {
                a.x = std::copysign(pad, a.x);
                d.y = std::copysign(pad, d.y);
            }
            const TextImage o{img.outline, img.w + 2 * img.outlinePad, img.h + 2 * img.outlinePad, img.outlineInk};
            DrawTextImage(dev, o, {corners[0] - a - d, corners[1] + a - d, corners[2] + a + d, corners[3] - a + d},
                          {outline.r, outline.g, outline.b, c.a}, name, img.outlineTop);
        } else {
            const Color oc{outline.r, outline.g, outline.b, outline.a * c.a};
            for (const Vec2 off : OutlineOffsets(width)) {
                const Vec2 shift = across * off.x + down * off.y;
                DrawTextImage(dev, img, {corners[0] + shift, corners[1] + shift, corners[2] + shift, corners[3] + shift},
                              oc, name);
            }
        }
    }
    DrawTextImage(dev, img, corners, c, name);
}

}  // namespace lb
