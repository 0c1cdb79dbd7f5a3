/*
 * Makes mono clips by running oscillators, noise and filters sample by sample, for recipes to
 * layer with Signal::mix. Every builder returns its own Signal by value, so the caller can filter,
 * clip or fade the result freely. Noise builders draw from the caller's Rng and leave it advanced,
 * so adding or moving a call changes whatever is drawn after it. The voice builder instead seeds
 * its own generators, which keeps it independent of its surroundings.
 */
#include "Parts.h"

#include <cmath>
#include <numbers>

#include "Drift.h"
#include "Dsp.h"
#include "Osc.h"

namespace lb::snd::parts {

Signal filtered(Signal s, Biquad::Kind kind, double freq, double q) {
    Biquad(kind, freq, q).apply(s);
    return s;
}

Signal thump(double seconds, double hiHz, double loHz, double glide, double tau) {
    Osc osc;
    return render(seconds, [&](double t) {
        // The distance to loHz shrinks by 1/e every glide seconds. For 140 to 70 Hz with glide
        // 0.03, the pitch at 0.03 s is 70 + 70 * 0.37, about 96 Hz.
        const double hz = loHz + (hiHz - loHz) * std::exp(-t / glide);
        // The last factor ramps the level up over the first 1.5 ms, about 66 samples.
        return osc.sine(hz) * std::exp(-t / tau) * std::min(1.0, t / 0.0015);
    });
}

Signal burst(double seconds, Rng& rng, double attack, double tau) {
    return render(seconds, [&](double t) { return rng.bipolar() * envAD(t, attack, tau); });
}

Signal modes(double seconds, const std::vector<Mode>& partials, double phaseSeed) {
    Signal s(seconds);
    for (std::size_t k = 0; k < partials.size(); ++k) {
        const Mode& m = partials[k];
        const double w = 2.0 * std::numbers::pi * m.hz / Signal::kRate;
        const double ph = phaseSeed * static_cast<double>(k + 1);
        // Per-sample decay factor: multiplied in tau * kRate times it gives 1/e, so the inner loop
        // needs no exp call.
        const double fall = std::exp(-1.0 / (m.tau * Signal::kRate));
        double amp = m.gain;
        for (std::size_t i = 0; i < s.size(); ++i) {
            s[i] += static_cast<float>(amp * std::sin(w * static_cast<double>(i) + ph));
            amp *= fall;
        }
    }
    // soften the strike so it does not click
    for (std::size_t i = 0; i < std::min<std::size_t>(s.size(), 22); ++i) s[i] *= static_cast<float>(i) / 22.0f;
    return s;
}

std::vector<Mode> randomModes(Rng& rng, int count, double loHz, double hiHz, double tauLo, double tauHi) {
    std::vector<Mode> out;
    for (int i = 0; i < count; ++i) {
        // Interpolates by ratio, so each octave is equally likely; a draw of 0.5 between 1800 and
        // 6000 Hz gives about 3286 Hz. loHz must be above zero.
        const double hz = loHz * std::pow(hiHz / loHz, rng.uniform());
        // Braces evaluate left to right, so the gain is drawn before the tau.
        out.push_back({hz, rng.range(0.3, 1.0), rng.range(tauLo, tauHi)});
    }
    return out;
}

Signal bubble(double seconds, double fromHz, double toHz, double tau) {
    Osc osc;
    return render(seconds, [&](double t) {
        const double x = std::min(1.0, t / seconds);
        const double hz = fromHz * std::pow(toHz / fromHz, x);
        return osc.sine(hz) * envAD(t, 0.002, tau);
    });
}

Signal whoosh(double seconds, Rng& rng, double lowHz, double peakHz, double peakAt, double q) {
    Signal s = render(seconds, [&](double t) {
        // Only one of rise and fall differs from 1 at a time. Squaring rise makes the swell start
        // slowly: halfway to the peak the level is 0.25, while halfway down it is 0.5.
        const double rise = t < peakAt ? t / peakAt : 1.0;
        const double fall = t < peakAt ? 1.0 : std::max(0.0, 1.0 - (t - peakAt) / (seconds - peakAt));
        return rng.bipolar() * rise * rise * fall;
    });
    Biquad bp(Biquad::Kind::BandPass, lowHz, q);
    bp.sweep(s, [&](double t) {
        const double x = t < peakAt ? t / peakAt : std::max(0.0, 1.0 - (t - peakAt) / (seconds - peakAt));
        return lowHz * std::pow(peakHz / lowHz, x);
    });
    return s;
}

Signal voice(const Voice& v) {
    Rng rng(v.seed);
    // The offsets give the two drifts different seeds, so pitch wander and rasp do not move
    // together.
    Drift drift(v.seed * 7 + 1, 3.0);
    Drift rough(v.seed * 7 + 2, 35.0);
    Osc glottis;
    Osc sub;
    Osc wobble(rng.uniform());
    Signal src = render(v.seconds, [&](double t) {
        const double x = t / v.seconds;
        // pitchEnd is a ratio applied evenly over the clip: 85 Hz with 0.8 ends at 68 Hz.
        const double base = v.pitchHz * std::pow(v.pitchEnd, x);
        const double hz = base * (1.0 + v.wobbleDepth * wobble.sine(v.wobbleHz) + v.driftDepth * drift.at(t));
        const double pulse = glottis.saw(hz);
        // period-doubling flutter gives the throat its rattle
        const double fry = 1.0 - v.rasp * 0.5 * (1.0 + sub.sine(hz * 0.5)) * (0.6 + 0.4 * rough.at(t));
        return pulse * fry + v.breath * rng.bipolar();
    });
    Signal out(v.seconds);
    const double weights[3] = {1.0, 0.7, 0.35};
    for (int k = 0; k < 3; ++k) {
        // Each formant filters its own copy of the source, so the bands add in parallel; Q rises
        // 4, 6, 8 with k.
        Signal band = src;
        Biquad bp(Biquad::Kind::BandPass, v.formantsFrom[k], 4.0 + 2.0 * k);
        bp.sweep(band, [&](double t) {
            const double x = t / v.seconds;
            return v.formantsFrom[k] + (v.formantsTo[k] - v.formantsFrom[k]) * x;
        });
        out.mix(band, 0.0, static_cast<float>(weights[k]));
    }
    // a little direct low end keeps it chesty
    out.mix(filtered(src, Biquad::Kind::LowPass, 300, 0.7), 0.0, 0.5f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Signal::kRate;
        // The gate multiplies after the clipping, so fading changes the level but not the amount
        // of saturation.
        out[i] = softClip(out[i] * 1.5, v.drive) * static_cast<float>(envGate(t, v.attack, v.seconds - v.fall, v.fall));
    }
    return out;
}

}  // namespace lb::snd::parts
