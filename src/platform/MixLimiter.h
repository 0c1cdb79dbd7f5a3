#pragma once
// A peak limiter for the final mix: brings the sum of every voice back up by `makeup` (the mixer
// takes the voices in at a fraction of their level, so that overlaps have room) and holds it under
// `ceiling`. The gain drops at once on a sample that would pass the ceiling, so nothing ever
// clips, and recovers smoothly over `releaseSeconds`. Runs on the audio thread; allocates nothing.
#include <cstddef>

namespace lb {

class MixLimiter {
public:
    MixLimiter(float makeup, float ceiling, float releaseSeconds, int sampleRate);

    // Interleaved float frames, in place.
    void Process(float* samples, size_t frames, int channels);

    float gain() const { return gain_; }   // the limiter's own gain now (1 = not limiting)
    float ceiling() const { return ceiling_; }

    static constexpr float kMinusOneDb = 0.89125094f;

private:
    float makeup_;
    float ceiling_;
    float recover_;   // share of the way back to 1 per frame
    float gain_ = 1;
};

}  // namespace lb
