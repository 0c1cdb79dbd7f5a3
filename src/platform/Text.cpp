/*
 * Lays out and draws one UI text. DrawUi has the sizing helper pick a pixel size, RequestAt turns
 * that into a device request, and the returned image is scaled back to local units, aligned and
 * mapped to window corners. Shadow, outline and glyphs follow in that order, each over the one
 * before.
 */
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Font.h"
#include "platform/TextOutline.h"

namespace lb {

TextRequest Text::RequestAt(int pixelSize, const Rect& rect) const {
    TextRequest req;
    req.font = font ? font : Font::Body();
    req.pixelSize = pixelSize;
    req.text = text;
    req.align = alignment;
    const float unit = fontSize / static_cast<float>(pixelSize);  // local units per image pixel
    // With fontSize 36 at 72 pixels a unit is 0.5, so a rect 200 wide wraps at 400 image pixels.
    // The floor of 1 covers a rect with no width.
    if (wrap) req.wrapWidth = static_cast<int>(std::max(1L, std::lround(rect.w / unit)));
    if (outlineWidth > 0 && outlineColor.a > 0) {
        req.outlineWidth = outlineWidth / unit;
        req.outlineAlpha = outlineColor.a;
    }
    return req;
}

void Text::DrawUi(RenderDevice& dev, const UiAffine& m, const Rect& rect, float canvasScale) {
    const Color c = drawColor();
    if (text.empty() || c.a <= 0 || fontSize <= 0) return;
    const float k = m.ApplyVector({0, 1}).Length();  // window pixels per local unit
    const TextSizing::Choice size = sizing_.Choose(fontSize * k, fontSize * canvasScale);
    // The image is dropped here: asking is enough for the device to make and keep it. This comes
    // before the return below, as a text too small to draw may still need it.
    if (size.prepare > 0) dev.Text(RequestAt(size.prepare, rect));
    if (size.draw <= 0) return;
    const TextRequest req = RequestAt(size.draw, rect);
    const float unit = fontSize / static_cast<float>(req.pixelSize);
    const TextImage img = dev.Text(req);
    if (!img.texture) return;
    const float w = static_cast<float>(img.w) * unit, h = static_cast<float>(img.h) * unit;
    renderedSize_ = {w, h};

    float left = rect.x + (rect.w - w) * 0.5f;
    if (alignment == TextAlign::Left) left = rect.x;
    if (alignment == TextAlign::Right) left = rect.x + rect.w - w;
    // y points up: in a rect from 0 to 100, a text 40 tall has its top at 70 and its bottom at 30.
    float top = rect.y + (rect.h + h) * 0.5f;
    if (verticalAlignment == TextVAlign::Top) top = rect.y + rect.h;
    if (verticalAlignment == TextVAlign::Bottom) top = rect.y + h;

    std::array<Vec2, 4> corners{m.Apply({left, top}), m.Apply({left + w, top}), m.Apply({left + w, top - h}),
                                m.Apply({left, top - h})};
    if (m.b == 0 && m.c == 0) {
        // Unrotated: land on whole pixels so the glyphs stay sharp.
        const Vec2 snap{std::round(corners[0].x) - corners[0].x, std::round(corners[0].y) - corners[0].y};
        for (Vec2& p : corners) p += snap;
    }
    // Uses the corners after snapping, so the shadow keeps its distance from the text.
    if (shadowOffset.x != 0 || shadowOffset.y != 0) {
        const Vec2 d = m.ApplyVector(shadowOffset);
        DrawTextImage(dev, img, {corners[0] + d, corners[1] + d, corners[2] + d, corners[3] + d},
                      {shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * c.a}, text);
    }
    DrawOutlinedText(dev, img, corners, c, req.outlineWidth, outlineColor, text);
}

}  // namespace lb
