#pragma once
// Draws a sprite at its object's place: the sprite's pivot sits on the position, and the object's
// rotation and scale (through the whole parent chain) turn and size it. Flipping mirrors the
// picture about the pivot.
#include "platform/Math.h"
#include "platform/Renderer.h"

namespace lb {

class Sprite;

class SpriteRenderer : public Renderer {
public:
    const Sprite* sprite = nullptr;  // nothing is drawn without one
    Color color = Color::White();    // tint and alpha
    bool flipX = false;
    bool flipY = false;

    // The sprite's four corners in world units (top-left, top-right, bottom-right, bottom-left
    // of the picture); false without a sprite.
    bool WorldCorners(Vec2 out[4]) const;

    void Draw(RenderDevice& dev, const CameraView& view) override;

private:
    bool LocalCorners(Vec2 out[4]) const;  // the picture's corners around the pivot, flipped
};

}  // namespace lb
