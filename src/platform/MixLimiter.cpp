/*
 * Scales each frame by one gain shared by its channels, which keeps their balance, and carries
 * that gain over to the next call.
 */
#include "platform/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace lb {

MixLimiter::MixLimiter(float makeup, float ceiling, float releaseSeconds, int sampleRate)
    : makeup_(makeup),
      ceiling_(ceiling),
      // Back within 1 % of full gain after `releaseSeconds`.
      recover_(1.0f - std::pow(0.01f, 1.0f / std::max(1.0f, releaseSeconds * static_cast<float>(sampleRate)))) {}

void MixLimiter::Process(float* samples, size_t frames, int channels) {
    const auto width = static_cast<size_t>(std::max(channels, 1));
    for (size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * width;
        float peak = 0;
        for (size_t c = 0; c < width; ++c) peak = std::max(peak, std::fabs(frame[c] * makeup_));
        gain_ += (1.0f - gain_) * recover_;
        // Checked after the recovery step, so recovery can't lift this frame past the ceiling:
        // makeup 2, ceiling 0.9 and a sample of 0.9 give peak 1.8 and gain 0.5.
        if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
        const float g = gain_ * makeup_;
        for (size_t c = 0; c < width; ++c) frame[c] *= g;
    }
}

}  // namespace lb
