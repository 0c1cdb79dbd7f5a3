/*
 * Feeds each sample to eight parallel combs, then through four allpasses in series, and adds the
 * result to the dry signal. The buffers persist between calls, so an object still holds the tail
 * of the previous clip.
 */
#include "Reverb.h"

namespace lb::snd {

// A room of 0.85 gives a feedback of 0.938; keeping room below 1 keeps it under 0.98, so the tail
// dies away.
Reverb::Reverb(double room, double damp)
    : feedback_(static_cast<float>(0.7 + 0.28 * room)), damp_(static_cast<float>(damp)) {
    for (int len : {1557, 1617, 1491, 1422, 1277, 1356, 1188, 1116}) combs_.push_back({std::vector<float>(len, 0.0f)});
    for (int len : {556, 441, 341, 225}) allpasses_.push_back({std::vector<float>(len, 0.0f)});
}

float Reverb::process(float x) {
    const float in = x * 0.015f;
    float out = 0;
    for (Comb& c : combs_) {
        const float y = c.buf[c.pos];
        c.store = y * (1 - damp_) + c.store * damp_;
        c.buf[c.pos] = in + c.store * feedback_;
        if (++c.pos == c.buf.size()) c.pos = 0;
        out += y;
    }
    for (Allpass& a : allpasses_) {
        const float b = a.buf[a.pos];
        a.buf[a.pos] = out + b * 0.5f;
        out = b - out;
        if (++a.pos == a.buf.size()) a.pos = 0;
    }
    return out;
}

void Reverb::applyTo(Signal& s, float wet, double tailSeconds) {
    Signal grown = Signal::ofSamples(s.size() + static_cast<std::size_t>(tailSeconds * Signal::kRate));
    grown.mix(s, 0.0);
    for (std::size_t i = 0; i < grown.size(); ++i) grown[i] += process(grown[i]) * wet;
    s = grown;
}

void Reverb::applyLooped(Signal& s, float wet) {
    // This lap only fills the delay lines; s stays dry, so the next lap reads the same input.
    for (std::size_t i = 0; i < s.size(); ++i) process(s[i]);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] += process(s[i]) * wet;
}

}  // namespace lb::snd
