/*
 * Holds the parts of drawing that do not depend on the device: rectangles and text images become
 * QuadDraws and go out through the virtual DrawQuad. DrawText gets its image from Text, sets the
 * corners to the image's own size and leaves the trimming to DrawTextImage. VisibleOutline gives
 * the screen polygon of a quad.
 */
#include "platform/RenderDevice.h"

#include "platform/Png.h"

namespace lb {

namespace {
uint64_t g_nextDeviceSerial = 1;
}

RenderDevice::RenderDevice() : serial_(g_nextDeviceSerial++) {}

void RenderDevice::FillRect(const Rect& s, Color c) {
    QuadDraw q;
    q.corners = {Vec2{s.x, s.y}, Vec2{s.x + s.w, s.y}, Vec2{s.x + s.w, s.y + s.h}, Vec2{s.x, s.y + s.h}};
    q.color = c;
    DrawQuad(q);
}

int VisibleOutline(const QuadDraw& q, Vec2 out[QuadOutline::kMaxPoints]) {
    const QuadOutline* o = q.outline;
    // Without a texture, an explicit source or at least three points, the polygon is just the
    // quad's four corners.
    if (!o || o->count < 3 || !q.texture || q.source.w <= 0 || q.source.h <= 0) {
        for (size_t i = 0; i < 4; ++i) out[i] = q.corners[i];
        return 4;
    }
    for (int i = 0; i < o->count; ++i) {
        const Vec2 f = o->points[static_cast<size_t>(i)];
        // A flip mirrors the fraction and leaves the corners alone: with flipX a point at 0.25
        // lands at 0.75. One flip alone also reverses the direction in which the points run.
        const float px = q.flipX ? 1 - f.x : f.x, py = q.flipY ? 1 - f.y : f.y;
        const Vec2 top = Vec2::Lerp(q.corners[0], q.corners[1], px), bottom = Vec2::Lerp(q.corners[3], q.corners[2], px);
        out[i] = Vec2::Lerp(top, bottom, py);
    }
    return o->count;
}

std::string RenderDevice::EncodePng(const uint8_t* rgba, int w, int h) { return Png::Encode(rgba, w, h); }

void DrawTextImage(RenderDevice& dev, const TextImage& img, const std::array<Vec2, 4>& corners, Color c,
                   std::string_view name, int top) {
    if (!img.texture) return;
    QuadDraw q;
    q.texture = img.texture;
    q.corners = corners;
    q.color = c;
    q.name = name;
    const float t = static_cast<float>(top);
    // Corners and source must shrink together or the glyphs would stretch. In a 100 by 20 image
    // with ink at (10, 5) sized 50 by 10, the quad covers 0.1 to 0.6 across and 0.25 to 0.75 down.
    if (img.ink.w > 0 && img.ink.h > 0 && img.w > 0 && img.h > 0 && (img.ink.w < img.w || img.ink.h < img.h)) {
        const float w = static_cast<float>(img.w), h = static_cast<float>(img.h);
        q.corners = SubQuad(corners, static_cast<float>(img.ink.x) / w, static_cast<float>(img.ink.y) / h,
                            static_cast<float>(img.ink.x + img.ink.w) / w, static_cast<float>(img.ink.y + img.ink.h) / h);
        // Only the source moves down by top; the fractions above are relative to the image, not to
        // the texture.
        q.source = {static_cast<float>(img.ink.x), static_cast<float>(img.ink.y) + t, static_cast<float>(img.ink.w),
                    static_cast<float>(img.ink.h)};
    } else if (top > 0 || img.outline == img.texture) {
        // Not the whole texture: it holds more than this image.
        q.source = {0, t, static_cast<float>(img.w), static_cast<float>(img.h)};
    }
    dev.DrawQuad(q);
}

void RenderDevice::DrawText(const TextRequest& req, Vec2 p, Color c) {
    const TextImage img = Text(req);
    const float w = static_cast<float>(img.w), h = static_cast<float>(img.h);
    DrawTextImage(*this, img, {p, Vec2{p.x + w, p.y}, Vec2{p.x + w, p.y + h}, Vec2{p.x, p.y + h}}, c, req.text);
}

}  // namespace lb
