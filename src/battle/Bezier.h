#pragma once
// A quadratic curve through the midpoint of two points raised by a height.
#include "platform/Math.h"

namespace lb {

class Bezier {
public:
    Vec2 vBezier{};   // last result
    Vec2 vTemp{};     // control point
    float _detal = 0; // 1 - t

    Vec2 GetBezier(Vec2 _from, Vec2 _to, float _high, float _time);
};

}  // namespace lb
