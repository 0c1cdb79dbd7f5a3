/*
 * Works out a sprite's four corners around its pivot, carries them through the object's transform
 * and, for drawing, on through the camera view to the screen. Flips are already in the local
 * corners, so Draw passes none to DrawSprite; passing them as well would mirror the picture twice.
 */
#include "platform/SpriteRenderer.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Sprite.h"

namespace lb {

bool SpriteRenderer::LocalCorners(Vec2 out[4]) const {
    if (!sprite) return false;
    const Vec2 size = sprite->size();
    // A width of 2 with pivot 0.25 runs from -0.5 to 1.5; flipped, from 0.5 to -1.5.
    const float left = -sprite->pivot.x * size.x, right = left + size.x;
    const float bottom = -sprite->pivot.y * size.y, top = bottom + size.y;
    const float fx = flipX ? -1.f : 1.f, fy = flipY ? -1.f : 1.f;
    out[0] = {left * fx, top * fy};
    out[1] = {right * fx, top * fy};
    out[2] = {right * fx, bottom * fy};
    out[3] = {left * fx, bottom * fy};
    return true;
}

bool SpriteRenderer::WorldCorners(Vec2 out[4]) const {
    if (!LocalCorners(out)) return false;
    const Transform& t = *transform();
    for (int i = 0; i < 4; ++i) out[i] = t.TransformPoint(out[i]);
    return true;
}

void SpriteRenderer::Draw(RenderDevice& dev, const CameraView& view) {
    Vec2 p[4];
    if (color.a <= 0 || !LocalCorners(p)) return;
    // The cached world map: no walk up the parents per corner.
    const WorldMap& m = transform()->worldMap();
    DrawSprite(dev, *sprite, {view.WorldToScreen(m.Apply(p[0])), view.WorldToScreen(m.Apply(p[1])),
                              view.WorldToScreen(m.Apply(p[2])), view.WorldToScreen(m.Apply(p[3]))},
               color);
}

}  // namespace lb
