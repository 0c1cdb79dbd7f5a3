#pragma once
// Small shared helpers for recipes: rendering from a function of time, envelopes, shaping.
#include <cmath>
#include <cstddef>

#include "Rng.h"
#include "Signal.h"

namespace lb::snd {

// Fills a clip of `seconds` with f(t) (t in seconds).
template <class F>
Signal render(double seconds, F&& f) {
    Signal s(seconds);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(f(static_cast<double>(i) / Signal::kRate));
    return s;
}

// Linear rise over `attack`, then exponential fall with time constant `tau`.
inline double envAD(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Rise, hold at 1 until `release` starts, then fall linearly over `fall`.
inline double envGate(double t, double attack, double release, double fall) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    if (t < release) return 1;
    return t < release + fall ? 1 - (t - release) / fall : 0;
}

inline float softClip(double x, double drive = 1.0) {
    return static_cast<float>(std::tanh(x * drive) / std::tanh(drive));
}

inline double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

inline Signal whiteNoise(double seconds, Rng& rng) {
    return render(seconds, [&](double) { return rng.bipolar(); });
}

}  // namespace lb::snd
