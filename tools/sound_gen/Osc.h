#pragma once
#include <cmath>
#include <numbers>

#include "Signal.h"

namespace lb::snd {

// Phase-accumulating oscillator; the frequency may change every sample (glides, vibrato, FM).
// Saw and square use polyBLEP edges so high notes do not alias into hiss.
class Osc {
public:
    explicit Osc(double phase = 0.0) : phase_(phase) {}

    float sine(double hz) { return static_cast<float>(std::sin(2.0 * std::numbers::pi * step(hz))); }

    float saw(double hz) {
        const double dt = hz / Signal::kRate;
        const double p = step(hz);
        return static_cast<float>(2.0 * p - 1.0 - blep(p, dt));
    }

    float square(double hz, double width = 0.5) {
        const double dt = hz / Signal::kRate;
        const double p = step(hz);
        double v = p < width ? 1.0 : -1.0;
        v += blep(p, dt);
        double q = p - width;
        if (q < 0) q += 1.0;
        v -= blep(q, dt);
        return static_cast<float>(v);
    }

    float triangle(double hz) {
        const double p = step(hz);
        return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    }

private:
    // Returns the phase before advancing, in [0, 1).
    double step(double hz) {
        const double p = phase_;
        phase_ += hz / Signal::kRate;
        phase_ -= std::floor(phase_);
        return p;
    }

    static double blep(double p, double dt) {
        if (dt <= 0) return 0;
        if (p < dt) {
            const double t = p / dt;
            return t + t - t * t - 1.0;
        }
        if (p > 1.0 - dt) {
            const double t = (p - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0;
    }

    double phase_;
};

}  // namespace lb::snd
