/*
 * Derives every number from one shared 64-bit state that NextBits steps forward, so the same seed
 * and the same order of calls repeat the same results.
 */
#include "platform/Random.h"

#include <cmath>

namespace lb {

// splitmix64: small, fast and the same on every platform.
uint64_t Random::NextBits() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Random::Seed(uint64_t seed) { state_ = seed; }

int Random::RangeInt(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    // Widened to 64 bits so that the full int range gives 2^32 instead of overflowing. For 3 to 5
    // the span is 3.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<int64_t>(NextBits() % span));
}

float Random::value() {
    // 24 random bits over [0, 2^24 - 1] mapped onto [0, 1] inclusive.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float lo, float hi) { return lo + (hi - lo) * value(); }

Vec2 Random::insideUnitCircle() {
    // Points outside the circle are drawn again, which keeps the spread even but makes the number
    // of NextBits calls vary.
    for (;;) {
        Vec2 p{Range(-1, 1), Range(-1, 1)};
        if (p.x * p.x + p.y * p.y <= 1) return p;
    }
}

Vec3 Random::insideUnitSphere() {
    for (;;) {
        Vec3 p{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}

}  // namespace lb
