/*
 * Draws a UI picture in one of three ways: nine-slice, a textured quad, or a plain coloured quad
 * when there is no sprite. The rect is first narrowed to the sprite's shape if asked, then cut by
 * the fill amount, and its corners go through the canvas transform last.
 */
#include "platform/Image.h"

#include "platform/GameObject.h"
#include "platform/RenderDevice.h"
#include "platform/Sprite.h"
#include "platform/UiRect.h"

namespace lb {

void Image::SetNativeSize() {
    if (!sprite) return;
    if (UiRect* r = rectTransform()) r->SetSize({sprite->rect.w, sprite->rect.h});
}

void Image::DrawUi(RenderDevice& dev, const UiAffine& m, const Rect& rect, float) {
    const Color c = drawColor();
    if (c.a <= 0 || rect.w == 0 || rect.h == 0) return;
    Rect r = rect;
    if (preserveAspect && sprite && type != Type::Sliced && sprite->rect.w > 0 && sprite->rect.h > 0) {
        const float aspect = sprite->rect.w / sprite->rect.h;
        // A 200 x 100 sprite has aspect 2. In a 300 x 100 rect, 3 > 2, so the width becomes 200
        // and x moves by 50; in a 200 x 200 rect the height becomes 100 and y moves by 50.
        if (r.w / r.h > aspect) {
            const float w = r.h * aspect;
            r.x += (r.w - w) * 0.5f;
            r.w = w;
        } else {
            const float h = r.w / aspect;
            r.y += (r.h - h) * 0.5f;
            r.h = h;
        }
    }
    if (type == Type::Sliced && sprite && sprite->sliced()) {
        // Borders are sprite pixels = reference pixels, so they scale like the canvas.
        const Rect box = BoundsOf({m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h}),
                                   m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y})});
        // The length of a transformed unit vector is the canvas scale, which sizes the borders.
        DrawSpriteSliced(dev, *sprite, box, m.ApplyVector({0, 1}).Length(), c);
        return;
    }
    const float f = type == Type::Filled ? Clamp01(fillAmount) : 1.f;
    if (f <= 0) return;
    const float right = r.x + r.w * f, top = r.y + r.h;
    const std::array<Vec2, 4> corners{m.Apply({r.x, top}), m.Apply({right, top}), m.Apply({right, r.y}),
                                      m.Apply({r.x, r.y})};
    if (sprite) {
        // One that shows when loaded asks for its page and draws nothing until it is in.
        if (showsWhenLoaded && sprite->page() && !sprite->textureIfLoaded()) return;
        // The source is cut by the same fraction as the quad, so a bar is uncovered from the left
        // rather than squeezed.
        DrawSpriteRegion(dev, *sprite, {sprite->rect.x, sprite->rect.y, sprite->rect.w * f, sprite->rect.h}, corners, c);
        return;
    }
    QuadDraw q;
    q.corners = corners;
    q.color = c;
    q.name = gameObject->name;
    dev.DrawQuad(q);
}

}  // namespace lb
