#include "platform/SpriteRenderer.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Sprite.h"

namespace lb {

bool SpriteRenderer::WorldCorners(Vec2 out[4]) const {
    if (!sprite) return false;
    const Vec2 size = sprite->size();
    const float left = -sprite->pivot.x * size.x, right = left + size.x;
    const float bottom = -sprite->pivot.y * size.y, top = bottom + size.y;
    const float fx = flipX ? -1.f : 1.f, fy = flipY ? -1.f : 1.f;
    const Transform& t = *transform();
    out[0] = t.TransformPoint({left * fx, top * fy});
    out[1] = t.TransformPoint({right * fx, top * fy});
    out[2] = t.TransformPoint({right * fx, bottom * fy});
    out[3] = t.TransformPoint({left * fx, bottom * fy});
    return true;
}

void SpriteRenderer::Draw(RenderDevice& dev, const CameraView& view) {
    Vec2 w[4];
    if (color.a <= 0 || !WorldCorners(w)) return;
    DrawSprite(dev, *sprite, {view.WorldToScreen(w[0]), view.WorldToScreen(w[1]), view.WorldToScreen(w[2]),
                              view.WorldToScreen(w[3])},
               color);
}

}  // namespace lb
