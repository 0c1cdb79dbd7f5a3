#pragma once
// A 2D affine map p' = (a·x + c·y + tx, b·x + d·y + ty): how the UI carries a point from an
// element's local space (reference pixels, y up) to window pixels (y down) in one step.
#include <cmath>

#include "platform/Math.h"
#include "platform/Transform.h"
#include "platform/Trig.h"

namespace lb {

struct UiAffine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // `this` after `o`: (this * o)(p) = this(o(p)).
    UiAffine operator*(const UiAffine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // False (and `out` untouched) when the map squashes everything onto a line.
    bool Invert(UiAffine& out) const {
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return false;
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        out = {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
        return true;
    }
    // The local map of a transform: scale, then rotate, then move.
    static UiAffine Local(const Transform& t) {
        const float r = t.localRotation * kDeg2Rad;
        const float cs = Cos(r), sn = Sin(r);
        return {cs * t.localScale.x, sn * t.localScale.x, -sn * t.localScale.y, cs * t.localScale.y,
                t.localPosition.x, t.localPosition.y};
    }
};

}  // namespace lb
