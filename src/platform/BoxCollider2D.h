#pragma once
// A rectangle of `size` local units centred on the collider's offset; it turns with the object.
#include "platform/Collider2D.h"

namespace lb {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

protected:
    Shape2D MakeShape(Vec2 center, Vec2 scale, float degrees) const override {
        return Shape2D::Box(center, {size.x * scale.x * 0.5f, size.y * scale.y * 0.5f}, degrees);
    }
};

}  // namespace lb
