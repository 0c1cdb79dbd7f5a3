#pragma once
// A picture cut from a texture: usually one sprite of a baked atlas ("zombies/zombie_1_head"),
// found with Resources::Load<Sprite>("<atlas>/<sprite>").
#include <array>
#include <string>

#include "platform/Math.h"
#include "platform/RenderDevice.h"

namespace lb {

class SpriteAtlas;
class TexturePage;

class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 108;  // 1 world unit at 1080p

    Sprite() = default;
    // A sprite over a texture made in code (not from an atlas).
    Sprite(std::string name, TextureId texture, Rect rect, Vec2 pivot = {0.5f, 0.5f});

    std::string name;                 // "<atlas>/<sprite>"
    // The whole picture in the texture's pixels, top-left origin. A trimmed sprite stores only
    // `trim` of it (its visible part, also in texture pixels); the rest is clear and never read.
    Rect rect{};
    Rect trim{};                      // w = 0: not trimmed, the whole rect is stored
    bool opaque = false;              // every stored pixel is fully opaque: drawn without blending
    QuadOutline outline;              // around the stored part's visible pixels (see QuadDraw::outline)
    Vec2 pivot{0.5f, 0.5f};           // fractions of w and h from the bottom-left corner
    std::array<float, 4> border{};    // nine-slice borders in pixels: left, bottom, right, top
    float pixelsPerUnit = kDefaultPixelsPerUnit;

    // The texture to draw from; an atlas sprite makes its page's texture if it is not in (a
    // drawn sprite counts as used by the scene), and answers 0 where there is no render device
    // (headless), which still measures and sorts.
    TextureId texture() const;
    // The texture if its page is in; otherwise 0, having asked for the page, which arrives a few
    // frames later without stalling one. A sprite made in code answers its texture.
    TextureId textureIfLoaded() const;
    // The atlas page it lies on; nullptr for a sprite made in code.
    TexturePage* page() const { return page_; }
    // Size in world units.
    Vec2 size() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
    bool sliced() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
    // The stored part of the picture, in texture pixels.
    Rect storedRect() const { return trim.w > 0 ? trim : rect; }

private:
    friend class SpriteAtlas;
    TexturePage* page_ = nullptr;
    TextureId texture_ = 0;
};

// ---- drawing helpers shared by the world renderers and the UI ----------------------------------
// Each draws only the stored part of a trimmed sprite, onto exactly the pixels where that part
// lands when the whole picture is drawn: the clear rest costs no fill.

// The whole sprite mapped onto four screen corners (top-left, top-right, bottom-right,
// bottom-left of the picture).
void DrawSprite(RenderDevice& dev, const Sprite& s, const std::array<Vec2, 4>& corners, Color c,
                bool flipX = false, bool flipY = false);
// An axis-aligned screen rectangle filled with the sprite cut in nine: corners keep their size
// (times `borderScale`, screen pixels per sprite pixel), edges and centre stretch.
void DrawSpriteSliced(RenderDevice& dev, const Sprite& s, const Rect& screen, float borderScale, Color c);
// Part of the sprite: `part` in fractions of the sprite (x, y from the top-left, w, h), drawn
// into the axis-aligned screen rectangle (fill amounts, progress bars).
void DrawSpritePart(RenderDevice& dev, const Sprite& s, const Rect& part, const Rect& screen, Color c);
// A region of the picture (`source`, texture pixels inside s.rect) mapped onto four screen
// corners (where its top-left, top-right, bottom-right and bottom-left land).
void DrawSpriteRegion(RenderDevice& dev, const Sprite& s, const Rect& source, const std::array<Vec2, 4>& corners,
                      Color c, bool flipX = false, bool flipY = false);

}  // namespace lb
