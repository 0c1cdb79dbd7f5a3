/*
 * Draws sprites through a render device, whole, in part or cut in nine. Every drawing helper here
 * ends in DrawSpriteRegion, which clips the wanted region to the part of the picture the texture
 * stores, moves the corners to match and issues at most one quad. Regions are in texture pixels
 * with a top-left origin, so a trimmed sprite is addressed as if its clear margin were there.
 */
#include "platform/Sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/TexturePage.h"

namespace lb {

// page_ stays null here, so both texture getters answer the given handle.
Sprite::Sprite(std::string n, TextureId texture, Rect r, Vec2 p) : name(std::move(n)), rect(r), pivot(p), texture_(texture) {}

TextureId Sprite::texture() const { return page_ ? page_->texture() : texture_; }
TextureId Sprite::textureIfLoaded() const { return page_ ? page_->TextureIfLoaded() : texture_; }

void DrawSpriteRegion(RenderDevice& dev, const Sprite& s, const Rect& source, const std::array<Vec2, 4>& corners,
                      Color c, bool flipX, bool flipY) {
    if (source.w <= 0 || source.h <= 0) return;
    QuadDraw q;
    q.texture = s.texture();
    q.corners = corners;
    q.source = source;
    q.color = c;
    q.flipX = flipX;
    q.flipY = flipY;
    // A see-through tint needs blending even when the stored pixels are opaque.
    q.opaque = s.opaque && c.a >= 1;
    q.name = s.name;
    // The overlap of the region and the stored part is what gets drawn. The outline is in
    // fractions of the whole stored part, so it is passed on only when that part is not cut.
    const Rect kept = s.storedRect();
    const float x0 = std::max(source.x, kept.x), x1 = std::min(source.x + source.w, kept.x + kept.w);
    const float y0 = std::max(source.y, kept.y), y1 = std::min(source.y + source.h, kept.y + kept.h);
    if (x0 >= x1 || y0 >= y1) return;  // only clear pixels there
    // The clear rest may be left out when the whole stored part is drawn.
    if (s.outline.count > 0 && x0 == kept.x && y0 == kept.y && x1 == kept.x + kept.w && y1 == kept.y + kept.h)
        q.outline = &s.outline;
    if (x0 == source.x && y0 == source.y && x1 == source.x + source.w && y1 == source.y + source.h) {
        dev.DrawQuad(q);
        return;
    }
    // The kept part's edges as fractions of the region; a flip mirrors where they land.
    float u0 = (x0 - source.x) / source.w, u1 = (x1 - source.x) / source.w;
    float v0 = (y0 - source.y) / source.h, v1 = (y1 - source.y) / source.h;
    // Stored columns 0.25 to 1 land at 0 to 0.75 when mirrored; the ends swap so that u0 stays the
    // smaller.
    if (flipX) {
        const float a = 1 - u1;
        u1 = 1 - u0;
        u0 = a;
    }
    if (flipY) {
        const float a = 1 - v1;
        v1 = 1 - v0;
        v0 = a;
    }
    // Corners and source shrink together, so the picture keeps its scale and place.
    q.corners = SubQuad(corners, u0, v0, u1, v1);
    q.source = {x0, y0, x1 - x0, y1 - y0};
    dev.DrawQuad(q);
}

void DrawSprite(RenderDevice& dev, const Sprite& s, const std::array<Vec2, 4>& corners, Color c, bool flipX,
                bool flipY) {
    DrawSpriteRegion(dev, s, s.rect, corners, c, flipX, flipY);
}

namespace {
void DrawCell(RenderDevice& dev, const Sprite& s, const Rect& src, const Rect& dst, Color c) {
    if (dst.w <= 0 || dst.h <= 0) return;
    DrawSpriteRegion(dev, s, src,
                     {Vec2{dst.x, dst.y}, Vec2{dst.x + dst.w, dst.y}, Vec2{dst.x + dst.w, dst.y + dst.h},
                      Vec2{dst.x, dst.y + dst.h}},
                     c);
}
}  // namespace

void DrawSpriteSliced(RenderDevice& dev, const Sprite& s, const Rect& screen, float borderScale, Color c) {
    if (!s.sliced()) {
        DrawCell(dev, s, s.rect, screen, c);
        return;
    }
    const float l = s.border[0], b = s.border[1], r = s.border[2], t = s.border[3];
    // Source columns and rows (texture pixels, top-left origin).
    const float sx[4] = {s.rect.x, s.rect.x + l, s.rect.x + s.rect.w - r, s.rect.x + s.rect.w};
    // border runs left, bottom, right, top, but rows go from the top down, so the first inner edge
    // uses t and the second b.
    const float sy[4] = {s.rect.y, s.rect.y + t, s.rect.y + s.rect.h - b, s.rect.y + s.rect.h};
    // Destination: borders keep their scaled size but shrink together when the rectangle is
    // smaller than both borders.
    float dl = l * borderScale, dr = r * borderScale, dt = t * borderScale, db = b * borderScale;
    // Borders of 30 and 10 on a width of 20 give k = 0.5, so 15 and 5, and the middle column
    // vanishes. The second test keeps a zero sum out of the division.
    if (dl + dr > screen.w && dl + dr > 0) {
        const float k = screen.w / (dl + dr);
        dl *= k;
        dr *= k;
    }
    if (dt + db > screen.h && dt + db > 0) {
        const float k = screen.h / (dt + db);
        dt *= k;
        db *= k;
    }
    // Cell edges on whole pixels: fractional shared edges leave one-pixel seams between cells.
    const float dx[4] = {std::round(screen.x), std::round(screen.x + dl), std::round(screen.x + screen.w - dr),
                         std::round(screen.x + screen.w)};
    const float dy[4] = {std::round(screen.y), std::round(screen.y + dt), std::round(screen.y + screen.h - db),
                         std::round(screen.y + screen.h)};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            DrawCell(dev, s, Rect{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]},
                     Rect{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]}, c);
}

void DrawSpritePart(RenderDevice& dev, const Sprite& s, const Rect& part, const Rect& screen, Color c) {
    // A part of {0, 0, 0.5, 1} from a picture 100 wide at x 40 reads 50 pixels from x 40.
    const Rect src{s.rect.x + part.x * s.rect.w, s.rect.y + part.y * s.rect.h, part.w * s.rect.w, part.h * s.rect.h};
    DrawCell(dev, s, src, screen, c);
}

}  // namespace lb
