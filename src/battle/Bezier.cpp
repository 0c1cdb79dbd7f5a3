/*
 * Evaluates a quadratic curve that rises half as high as its control point: _high 5 lifts the
 * middle by 2.5.
 */
#include "battle/Bezier.h"

namespace lb {

Vec2 Bezier::GetBezier(Vec2 _from, Vec2 _to, float _high, float _time) {
    vTemp = (_from + _to) * 0.5f + Vec2{0, _high};
    _detal = 1.0f - _time;
    vBezier = _from * (_detal * _detal) + vTemp * (2.0f * _detal * _time) + _to * (_time * _time);
    return vBezier;
}

}  // namespace lb
