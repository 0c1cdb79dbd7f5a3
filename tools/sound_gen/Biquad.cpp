/*
 * Filters audio with a second-order section. tune turns kind, frequency and q into five
 * coefficients, and process runs one sample through them together with the last two inputs and
 * outputs; apply and sweep do this in place for a whole signal. That history carries over between
 * calls, so a second signal on the same object starts with the tail of the first.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lb::snd {

Biquad::Biquad(Kind kind, double freq, double q, double gainDb) : kind_(kind), q_(q), gainDb_(gainDb) {
    tune(freq, q);
}

void Biquad::tune(double freq, double q) {
    q_ = q;
    // Keeps the frequency above zero and below half the sample rate, where sin(w) stays positive.
    const double f = std::clamp(freq, 10.0, Signal::kRate * 0.45);
    const double w = 2.0 * std::numbers::pi * f / Signal::kRate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q_);
    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (kind_) {
        case Kind::LowPass:
            b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = (1 - cw) / 2;
            a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
            break;
        case Kind::HighPass:
            b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = (1 + cw) / 2;
            a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
            break;
        case Kind::BandPass:  // constant 0 dB peak gain
            b0 = alpha; b1 = 0; b2 = -alpha;
            a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
            break;
        case Kind::Peak: {
            // Divided by 40, not 20, because a acts in both numerator and denominator: for 12 dB,
            // a is about 2 and the peak gain a * a about 4.
            const double a = std::pow(10.0, gainDb_ / 40.0);
            b0 = 1 + alpha * a; b1 = -2 * cw; b2 = 1 - alpha * a;
            a0 = 1 + alpha / a; a1 = -2 * cw; a2 = 1 - alpha / a;
            break;
        }
    }
    b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0; a1_ = a1 / a0; a2_ = a2 / a0;
}

float Biquad::process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_; x1_ = x;
    y2_ = y1_; y1_ = y;
    return static_cast<float>(y);
}

void Biquad::apply(Signal& s) {
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = process(s[i]);
}

void Biquad::sweep(Signal& s, const std::function<double(double)>& freqAt) {
    constexpr std::size_t kBlock = 16;  // retune often enough to sound continuous
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Retuning leaves the sample history alone, so the output runs on across blocks.
        if (i % kBlock == 0) tune(freqAt(static_cast<double>(i) / Signal::kRate), q_);
        s[i] = process(s[i]);
    }
}

}  // namespace lb::snd
