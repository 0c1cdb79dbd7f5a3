/*
 * Builds boxes and circles together with their world bounds and answers point and overlap tests on
 * them. Overlap first rejects pairs whose bounds are apart, then picks a test by kind: separating
 * axes for two boxes, centre distance for two circles, and DistanceSq from the box to the circle's
 * centre for a mixed pair. The bounds are worked out only in Box and Circle, so changing a shape
 * means building it again.
 */
#include "platform/Shape2D.h"
#include "platform/Trig.h"

#include <cmath>

namespace lb {

namespace {

Vec2 Perp(Vec2 v) { return {-v.y, v.x}; }

// Half the box's extent along `n` (unit).
float Reach(const Shape2D& box, Vec2 n) {
    // Both half sizes are projected onto n; the fabs picks the corner farthest along it. Unrotated
    // half sizes 2 and 1 with n = (0.6, 0.8) give 1.2 + 0.8 = 2.
    return box.half.x * std::fabs(Vec2::Dot(box.axis, n)) + box.half.y * std::fabs(Vec2::Dot(Perp(box.axis), n));
}

bool BoxBox(const Shape2D& a, const Shape2D& b) {
    const Vec2 d = b.center - a.center;
    // Separating axes: the edge normals of both boxes.
    const Vec2 axes[4] = {a.axis, Perp(a.axis), b.axis, Perp(b.axis)};
    for (Vec2 n : axes)
        if (std::fabs(Vec2::Dot(d, n)) > Reach(a, n) + Reach(b, n)) return false;
    return true;
}

// Squared distance from `p` to the box (0 inside).
float DistanceSq(const Shape2D& box, Vec2 p) {
    const Vec2 d = p - box.center;
    const float lx = Vec2::Dot(d, box.axis), ly = Vec2::Dot(d, Perp(box.axis));
    // Negative while the point lies between that pair of sides, and then counted as 0. With half
    // sizes 2 and 1, the local point (5, 3) gives 3 and 2, so 13.
    const float ex = std::fabs(lx) - box.half.x, ey = std::fabs(ly) - box.half.y;
    const float ox = ex > 0 ? ex : 0, oy = ey > 0 ? ey : 0;
    return ox * ox + oy * oy;
}

}  // namespace

Shape2D Shape2D::Box(Vec2 center, Vec2 half, float degrees) {
    Shape2D s;
    s.kind = Kind::Box;
    s.center = center;
    s.half = {std::fabs(half.x), std::fabs(half.y)};
    const float r = degrees * kDeg2Rad;
    s.axis = degrees == 0 ? Vec2{1, 0} : Vec2{Cos(r), Sin(r)};
    // Reach reads axis and half, so both are set before it.
    const Vec2 reach{Reach(s, {1, 0}), Reach(s, {0, 1})};
    s.min = center - reach;
    s.max = center + reach;
    return s;
}

Shape2D Shape2D::Circle(Vec2 center, float radius) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = std::fabs(radius);
    s.min = center - Vec2{s.radius, s.radius};
    s.max = center + Vec2{s.radius, s.radius};
    return s;
}

bool Shape2D::Contains(Vec2 p) const {
    if (kind == Kind::Circle) {
        const Vec2 d = p - center;
        return Vec2::Dot(d, d) <= radius * radius;
    }
    return DistanceSq(*this, p) <= 0;
}

bool Shape2D::Overlap(const Shape2D& a, const Shape2D& b) {
    if (a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y) return false;
    if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxBox(a, b);
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        const Vec2 d = b.center - a.center;
        const float r = a.radius + b.radius;
        return Vec2::Dot(d, d) <= r * r;
    }
    const Shape2D& box = a.kind == Kind::Box ? a : b;
    const Shape2D& circle = a.kind == Kind::Box ? b : a;
    return DistanceSq(box, circle.center) <= circle.radius * circle.radius;
}

}  // namespace lb
