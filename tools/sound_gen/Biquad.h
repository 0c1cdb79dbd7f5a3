#pragma once
#include <functional>

#include "Signal.h"

namespace lb::snd {

// Second-order filter (RBJ cookbook shapes), direct form I.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass, Peak };

    Biquad(Kind kind, double freq, double q, double gainDb = 0.0);

    // Recomputes the coefficients and keeps the state, so sweeps stay click-free.
    void tune(double freq, double q);
    float process(float x);
    void apply(Signal& s);
    // Runs the filter over `s` with a cutoff that follows `freqAt(seconds)`.
    void sweep(Signal& s, const std::function<double(double)>& freqAt);

private:
    Kind kind_;
    double q_;
    double gainDb_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace lb::snd
