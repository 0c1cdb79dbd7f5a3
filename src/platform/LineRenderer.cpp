/*
 * Turns each pair of neighbouring points into a quad in screen space, textured or plain. Segments
 * are drawn separately, with no joins between them.
 */
#include "platform/LineRenderer.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Sprite.h"

namespace lb {

void LineRenderer::SetPosition(int i, Vec3 p) {
    if (i >= 0 && static_cast<size_t>(i) < points_.size()) points_[static_cast<size_t>(i)] = p;
}

Vec3 LineRenderer::GetPosition(int i) const {
    return (i >= 0 && static_cast<size_t>(i) < points_.size()) ? points_[static_cast<size_t>(i)] : Vec3{};
}

void LineRenderer::Draw(RenderDevice& dev, const CameraView& view) {
    if (points_.size() < 2 || width <= 0 || color.a <= 0) return;
    const Transform& t = *transform();
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        // Local points go to world space before the width is applied, so the object's scale does
        // not change the thickness.
        const Vec2 a = useWorldSpace ? points_[i].xy() : t.TransformPoint(points_[i].xy());
        const Vec2 b = useWorldSpace ? points_[i + 1].xy() : t.TransformPoint(points_[i + 1].xy());
        const Vec2 d = (b - a).Normalized();
        // Two equal points give no direction to set the width across.
        if (d.x == 0 && d.y == 0) continue;
        // The direction turned a quarter and cut to half the width: for (1, 0) and width 0.1 it is
        // (0, 0.05), added on one side and taken off on the other.
        const Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f);  // the picture's "up"
        const std::array<Vec2, 4> corners{view.WorldToScreen(a + n), view.WorldToScreen(b + n),
                                          view.WorldToScreen(b - n), view.WorldToScreen(a - n)};
        if (sprite) {
            DrawSprite(dev, *sprite, corners, color);
            continue;
        }
        QuadDraw q;
        q.corners = corners;
        q.color = color;
        dev.DrawQuad(q);
    }
}

}  // namespace lb
