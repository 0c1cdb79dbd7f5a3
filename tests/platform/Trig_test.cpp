// The engine's own sin, cos, atan2 and acos: they must agree with a correctly rounded result
// (taken from the double-precision C library, rounded once to float) wherever a battle uses them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/Math.h"
#include "platform/Trig.h"

namespace lb {
namespace {

int32_t Ordered(float f) {
    int32_t i;
    std::memcpy(&i, &f, sizeof i);
    return i < 0 ? std::numeric_limits<int32_t>::min() - i : i;
}

// Distance in units of the last place between two floats.
int64_t Ulps(float a, float b) { return std::llabs(int64_t(Ordered(a)) - int64_t(Ordered(b))); }

struct Sweep {
    int64_t worst = 0;
    int off = 0;  // results not equal to the correctly rounded one
    void Check(float got, double exact) {
        const float want = static_cast<float>(exact);
        const int64_t u = Ulps(got, want);
        worst = std::max(worst, u);
        off += u != 0;
    }
};

TEST(Trig, SinAndCosAreCorrectlyRoundedOverTheAnglesTransformsUse) {
    // Rotations in degrees, turned into radians, over many turns either way.
    Sweep s, c;
    for (int i = -200000; i <= 200000; ++i) {
        const float r = static_cast<float>(i) * 0.0173f * kDeg2Rad * 10.f;
        s.Check(Sin(r), std::sin(static_cast<double>(r)));
        c.Check(Cos(r), std::cos(static_cast<double>(r)));
    }
    EXPECT_LE(s.worst, 1);
    EXPECT_LE(c.worst, 1);
    EXPECT_LE(s.off, 4) << "sin differs from the correctly rounded value too often";
    EXPECT_LE(c.off, 4) << "cos differs from the correctly rounded value too often";
}

TEST(Trig, Atan2AndAcosAreCorrectlyRoundedInEveryQuadrant) {
    Sweep a, ac;
    for (int i = -300; i <= 300; ++i)
        for (int j = -300; j <= 300; ++j) {
            const float y = static_cast<float>(i) * 0.037f, x = static_cast<float>(j) * 0.041f;
            a.Check(Atan2(y, x), std::atan2(static_cast<double>(y), static_cast<double>(x)));
        }
    for (int i = -100000; i <= 100000; ++i) {
        const float v = static_cast<float>(i) / 100000.f;
        ac.Check(Acos(v), std::acos(static_cast<double>(v)));
    }
    EXPECT_LE(a.worst, 1);
    EXPECT_LE(ac.worst, 1);
    EXPECT_LE(a.off, 4);
    EXPECT_LE(ac.off, 4);
}

TEST(Trig, EdgesAnswerAsTheCLibraryDoes) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { float y, x; };
    for (const Case k : {Case{0.f, 0.f}, Case{-0.f, 0.f}, Case{0.f, -0.f}, Case{-0.f, -0.f}, Case{0.f, -2.f},
                         Case{-0.f, -2.f}, Case{3.f, 0.f}, Case{-3.f, 0.f}, Case{1.f, inf}, Case{1.f, -inf},
                         Case{inf, 1.f}, Case{-inf, 1.f}, Case{inf, inf}, Case{-inf, -inf}}) {
        const float want = std::atan2(k.y, k.x);
        const float got = Atan2(k.y, k.x);
        EXPECT_EQ(got, want) << "atan2(" << k.y << ", " << k.x << ")";
        EXPECT_EQ(std::signbit(got), std::signbit(want)) << "atan2(" << k.y << ", " << k.x << ")";
    }
    // An unturned transform asks for these most. Either zero gives +0, as the series always has
    // (the C library keeps the sign); battles played before depend on the bits.
    for (const float zero : {0.f, -0.f}) {
        EXPECT_EQ(Sin(zero), 0.f);
        EXPECT_FALSE(std::signbit(Sin(zero)));
        EXPECT_EQ(Cos(zero), 1.f);
    }
    EXPECT_EQ(Acos(1.f), 0.f);
    EXPECT_EQ(Acos(-1.f), static_cast<float>(3.141592653589793));
    EXPECT_TRUE(std::isnan(Acos(1.0001f)));
    EXPECT_TRUE(std::isnan(Acos(nan)));
    EXPECT_TRUE(std::isnan(Sin(inf)));
    EXPECT_TRUE(std::isnan(Cos(nan)));
    EXPECT_TRUE(std::isnan(Atan2(nan, 1.f)));
}

TEST(Trig, FmodIsTheCLibrarysBitForBit) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float tiny = std::numeric_limits<float>::denorm_min();
    auto same = [](float x, float y) {
        const float want = std::fmod(x, y), got = Fmod(x, y);
        uint32_t w, g;
        std::memcpy(&w, &want, sizeof w);
        std::memcpy(&g, &got, sizeof g);
        if (std::isnan(want)) return std::isnan(got);
        return w == g;
    };
    struct Case { float x, y; };
    for (const Case k : {Case{0.f, 1.f}, Case{-0.f, 1.f}, Case{0.5f, 1.f}, Case{1.f, 1.f}, Case{3.f, 1.5f},
                         Case{0.3f, 0.1f}, Case{16777215.f, 1.f}, Case{16777216.f, 1.f}, Case{1e30f, 0.7f},
                         Case{-2.5f, 1.f}, Case{2.5f, -1.f}, Case{1.f, 0.f}, Case{inf, 1.f}, Case{1.f, inf},
                         Case{nan, 1.f}, Case{1.f, nan}, Case{1.f, tiny}, Case{tiny, 1.f}, Case{7.f, 7.f * (1 + 1e-7f)}})
        EXPECT_TRUE(same(k.x, k.y)) << "fmod(" << k.x << ", " << k.y << ")";
    // A clip's time over an hour and more at 60 frames a second, against lengths clips have.
    for (const float length : {0.1f, 0.3f, 0.5f, 0.6666667f, 1.f, 1.25f, 2.4f}) {
        float t = 0;
        int off = 0;
        for (int frame = 0; frame < 400000; ++frame, t += 1.f / 60.f) off += !same(t, length);
        EXPECT_EQ(off, 0) << "length " << length;
    }
    for (uint32_t bits = 0x3c000000; bits < 0x4b800000; bits += 997) {  // 1/128 to 2^24
        float x;
        std::memcpy(&x, &bits, sizeof x);
        for (const float y : {0.0173f, 0.5f, 1.f, 3.3f, 1000.f}) ASSERT_TRUE(same(x, y)) << "fmod(" << x << ", " << y << ")";
    }
}

}  // namespace
}  // namespace lb
