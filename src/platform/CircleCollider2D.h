#pragma once
// A disc of `radius` local units centred on the collider's offset; the radius scales with the
// larger of the object's two scale factors.
#include "platform/Collider2D.h"

namespace lb {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    Shape2D MakeShape(Vec2 center, Vec2 scale, float) const override {
        return Shape2D::Circle(center, radius * (scale.x > scale.y ? scale.x : scale.y));
    }
};

}  // namespace lb
