// The final mix's limiter: quiet sums come back at their own level, loud ones never pass the
// ceiling, and the gain recovers after a burst.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/MixLimiter.h"

namespace lb::test {
namespace {

constexpr int kRate = 1000;  // small numbers: the release counts in frames of this rate

TEST(MixLimiterTest, AQuietSumComesBackAtItsOwnLevel) {
    MixLimiter limiter(4, MixLimiter::kMinusOneDb, 0.1f, kRate);
    std::vector<float> stereo = {0.1f, -0.2f, 0.05f, 0.2f};
    limiter.Process(stereo.data(), 2, 2);
    EXPECT_FLOAT_EQ(stereo[0], 0.4f);
    EXPECT_FLOAT_EQ(stereo[1], -0.8f);
    EXPECT_FLOAT_EQ(stereo[3], 0.8f);
    EXPECT_FLOAT_EQ(limiter.gain(), 1.0f);
}

// Four voices at full level stacked: four times the room. No sample passes the ceiling, both
// sides of a frame take the same gain, and the gain is back near 1 a release time later.
TEST(MixLimiterTest, ALoudBurstNeverPassesTheCeilingAndTheGainRecovers) {
    MixLimiter limiter(4, MixLimiter::kMinusOneDb, 0.1f, kRate);
    std::vector<float> stereo;
    for (int i = 0; i < 50; ++i) {
        const float v = std::sin(static_cast<float>(i) * 0.7f);
        stereo.push_back(v);          // left: four full voices after the makeup
        stereo.push_back(v * 0.25f);  // right: one voice
    }
    for (int i = 0; i < 150; ++i) stereo.insert(stereo.end(), {0.05f, 0.05f});
    const std::vector<float> in = stereo;
    limiter.Process(stereo.data(), stereo.size() / 2, 2);
    for (size_t i = 0; i < 100; i += 2) {
        EXPECT_LE(std::fabs(stereo[i]), MixLimiter::kMinusOneDb + 1e-6f) << "frame " << i / 2;
        if (in[i] != 0) {
            EXPECT_NEAR(stereo[i + 1] / stereo[i], 0.25f, 1e-4f) << "one gain for the frame";
        }
    }
    EXPECT_LT(stereo[101], 0.2f) << "just after the burst it is still holding back";
    EXPECT_NEAR(stereo.back(), 0.2f, 0.003f) << "a release time later the quiet part is at its level";
}

}  // namespace
}  // namespace lb::test
