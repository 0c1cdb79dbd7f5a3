#pragma once
// The one seeded random source. Ranges are inclusive at both ends.
#include <cstdint>

#include "platform/Math.h"

namespace lb {

class Random {
public:
    static void Seed(uint64_t seed);
    static int RangeInt(int minInclusive, int maxInclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // 0..1 inclusive
    static Vec2 insideUnitCircle();
    static Vec3 insideUnitSphere();
    static uint64_t NextBits();

private:
    static inline uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace lb
