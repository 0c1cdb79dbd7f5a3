#pragma once
// The few transcendental functions the game's simulation uses, computed by the engine itself.
// The C libraries of the desktop and of the browser may round sin, cos or atan2 differently in
// the last bit, and one bit is enough to change a battle; these use only IEEE additions,
// multiplications, divisions and square roots (exact on every target), so a battle comes out
// the same everywhere. Each is worked out in double precision and rounded once to float, which
// agrees with a correctly rounded result for all but a rare few arguments.
namespace lb {

float Sin(float radians);
float Cos(float radians);
// The angle of (x, y) in radians, -pi..pi, with the C library's answers for zeros and infinities.
float Atan2(float y, float x);
// NaN outside -1..1.
float Acos(float c);
// The C library's fmod, bit for bit (it is exact), in a few steps where x >= y > 0 and x / y is
// below 2^24: a looping clip wraps its time with it every frame.
float Fmod(float x, float y);

}  // namespace lb
