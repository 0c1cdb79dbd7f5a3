#pragma once
#include <cmath>
#include <numbers>

#include "Rng.h"

namespace lb::snd {

// Smooth random wander in [-1, 1] at about `rateHz` turns a second: the irregular part of a
// growl's pitch wobble and of a flame's flicker.
class Drift {
public:
    Drift(std::uint64_t seed, double rateHz) : rng_(seed), rate_(rateHz), from_(rng_.bipolar()), to_(rng_.bipolar()) {}

    double at(double seconds) {
        const double x = seconds * rate_;
        const auto k = static_cast<long>(std::floor(x));
        while (index_ < k) {
            from_ = to_;
            to_ = rng_.bipolar();
            ++index_;
        }
        const double f = x - std::floor(x);
        const double w = 0.5 - 0.5 * std::cos(std::numbers::pi * f);
        return from_ + (to_ - from_) * w;
    }

private:
    Rng rng_;
    double rate_;
    double from_;
    double to_;
    long index_ = 0;
};

}  // namespace lb::snd
