#include "platform/TextLabel.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/Font.h"
#include "platform/GameObject.h"
#include "platform/TextOutline.h"

namespace lb {

TextRequest TextLabel::RequestAt(int pixelSize) const {
    TextRequest req;
    req.font = font ? font : fallback_;
    req.pixelSize = pixelSize;
    req.text = text;
    req.align = alignment;
    if (outlineWidth > 0 && outlineColor.a > 0) {
        req.outlineWidth = outlineWidth * static_cast<float>(pixelSize) / fontSize;  // image pixels
        req.outlineAlpha = outlineColor.a;
    }
    return req;
}

void TextLabel::Draw(RenderDevice& dev, const CameraView& view) {
    if (text.empty() || color.a <= 0 || fontSize <= 0) return;
    const Transform& t = *transform();
    const float scaleY = std::fabs(t.lossyScale().y);
    // Rasterise at the size the text appears on screen, so it stays sharp.
    const TextSizing::Choice size = sizing_.Choose(fontSize * scaleY * view.ppu, fontSize * view.ppu);
    if (!font && !fallbackLooked_) {
        fallbackLooked_ = true;  // a missing font is not searched for again every frame
        fallback_ = Font::Body();
    }
    if (size.prepare > 0) dev.Text(RequestAt(size.prepare));
    if (size.draw <= 0) return;
    const int px = size.draw;
    const TextRequest req = RequestAt(px);
    const TextImage img = dev.Text(req);
    if (!img.texture && img.w == 0) return;
    // Image size in local units: a line of `px` pixels is `fontSize` units tall.
    const float w = img.w * fontSize / px, h = img.h * fontSize / px;
    float left = -w * 0.5f;
    if (alignment == TextAlign::Left) left = 0;
    if (alignment == TextAlign::Right) left = -w;
    const float top = h * 0.5f, bottom = -h * 0.5f;
    const WorldMap& m = t.worldMap();
    // The outline under the text, as UI text draws it.
    DrawOutlinedText(dev, img,
                     {view.WorldToScreen(m.Apply({left, top})), view.WorldToScreen(m.Apply({left + w, top})),
                      view.WorldToScreen(m.Apply({left + w, bottom})), view.WorldToScreen(m.Apply({left, bottom}))},
                     color, req.outlineWidth, outlineColor, text);
}

}  // namespace lb
