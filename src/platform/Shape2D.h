#pragma once
// A collider's shape in world space: an oriented box or a circle, with its bounding rectangle.
// Shapes that touch count as overlapping, as a point on an edge counts as inside.
#include "platform/Math.h"

namespace lb {

struct Shape2D {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 center{};
    Vec2 half{};       // box: half the size along its own axes
    float radius = 0;  // circle
    Vec2 axis{1, 0};   // box: where its local x axis points (unit length)
    Vec2 min{}, max{};  // world bounds

    static Shape2D Box(Vec2 center, Vec2 half, float degrees);
    static Shape2D Circle(Vec2 center, float radius);

    bool Contains(Vec2 p) const;
    static bool Overlap(const Shape2D& a, const Shape2D& b);
};

}  // namespace lb
