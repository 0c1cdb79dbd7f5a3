/*
 * Renders single notes by running oscillators or decaying partials through a low-pass. Sustained
 * voices are then shaped by a shared gate, whose release fills the extra time added to the clip.
 * The bell and pluck skip the gate and die away by themselves, so their `seconds` only sets the
 * clip length.
 */
#include "Instruments.h"

#include <cmath>

#include "Biquad.h"
#include "Dsp.h"
#include "Osc.h"
#include "Parts.h"

namespace lb::snd::inst {

using K = Biquad::Kind;

namespace {

// `hold` counts from the start of the note, not from the end of the attack, so it should be at
// least `attack` or the level jumps when the release takes over.
void gate(Signal& s, double attack, double hold, double release) {
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= static_cast<float>(envGate(static_cast<double>(i) / Signal::kRate, attack, hold, release));
}

}  // namespace

Signal bass(double hz, double seconds, double bright) {
    Osc saw, sub;
    Signal s = render(seconds + 0.06, [&](double) { return 0.6 * saw.saw(hz) + 0.7 * sub.sine(hz); });
    Biquad lp(K::LowPass, hz * 4, 1.2);
    // The cutoff tracks the pitch: a 55 Hz note at `bright` 1 opens at about 1540 Hz and settles
    // near 138.
    lp.sweep(s, [&](double t) { return hz * 2.5 + 1400 * bright * std::exp(-t / 0.07); });
    gate(s, 0.004, seconds, 0.06);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = softClip(s[i], 1.6);
    return s;
}

Signal sawLead(double hz, double seconds) {
    Osc a, b(0.5), vib;
    Signal s = render(seconds + 0.12, [&](double t) {
        // Vibrato stays out for 0.12 s, then grows to its full 0.7% by 0.32 s, so short notes stay
        // straight.
        const double v = 1.0 + 0.007 * std::min(1.0, std::max(0.0, (t - 0.12) / 0.2)) * vib.sine(5.5);
        return 0.5 * (a.saw(hz * v * 0.997) + b.saw(hz * v * 1.003));
    });
    Biquad lp(K::LowPass, 3000, 0.9);
    lp.sweep(s, [&](double t) { return std::min(9000.0, hz * 3 + 2500 * std::exp(-t / 0.15)); });
    gate(s, 0.01, seconds, 0.12);
    return s;
}

Signal pulseLead(double hz, double seconds) {
    Osc o, vib, pwm;
    Signal s = render(seconds + 0.1, [&](double t) {
        const double v = 1.0 + 0.006 * std::min(1.0, t / 0.25) * vib.sine(5.0);
        // The width swings slowly between 0.2 and 0.4.
        return o.square(hz * v, 0.3 + 0.1 * pwm.sine(0.8));
    });
    Biquad(K::LowPass, std::min(8000.0, hz * 5), 0.8).apply(s);
    gate(s, 0.008, seconds, 0.1);
    return s;
}

Signal bell(double hz, double seconds) {
    // The 2.41 and 4.53 ratios are inharmonic, which gives the metallic colour; the partial an
    // octave below the note rings longest.
    Signal s = parts::modes(seconds + 1.2, {{hz, 1.0, 0.9}, {hz * 2.0, 0.5, 0.5}, {hz * 2.41, 0.35, 0.35}, {hz * 3.0, 0.25, 0.25},
                                            {hz * 4.53, 0.15, 0.12}, {hz * 0.5, 0.3, 1.1}});
    Biquad(K::LowPass, std::min(7000.0, hz * 6), 0.7).apply(s);
    return s;
}

Signal pluck(double hz, double seconds) {
    Osc o;
    Signal s = render(seconds + 0.2, [&](double t) { return o.saw(hz) * envAD(t, 0.002, 0.12); });
    Biquad lp(K::LowPass, hz * 6, 1.5);
    lp.sweep(s, [&](double t) { return hz * 1.5 + 4000 * std::exp(-t / 0.05); });
    return s;
}

Signal pad(const std::vector<double>& hz, double seconds) {
    std::vector<Osc> oscs;
    // Three oscillators per note: index 4 is the second note at detune 1.0. `hz` must not be
    // empty, because the sum is divided by the oscillator count.
    for (std::size_t k = 0; k < hz.size() * 3; ++k) oscs.emplace_back(0.13 * static_cast<double>(k));
    const double detune[3] = {0.994, 1.0, 1.006};
    Signal s = render(seconds + 0.6, [&](double) {
        double v = 0;
        for (std::size_t k = 0; k < oscs.size(); ++k) v += oscs[k].saw(hz[k / 3] * detune[k % 3]);
        return v / static_cast<double>(oscs.size());
    });
    Biquad(K::LowPass, 1100, 0.7).apply(s);
    gate(s, 0.35, seconds, 0.6);
    return s;
}

}  // namespace lb::snd::inst
