#pragma once
// Building blocks shared by the effect recipes: thumps, cracks, resonant bodies, voices.
#include <cstdint>
#include <vector>

#include "Biquad.h"
#include "Rng.h"
#include "Signal.h"

namespace lb::snd::parts {

// Filtered copy of `s`.
Signal filtered(Signal s, Biquad::Kind kind, double freq, double q);

// Sine whose pitch falls exponentially from `hiHz` to `loHz` (time constant `glide`) while
// the level falls with time constant `tau`: kicks, gun thumps, explosion bodies.
Signal thump(double seconds, double hiHz, double loHz, double glide, double tau);

// White noise shaped by a linear attack and an exponential decay.
Signal burst(double seconds, Rng& rng, double attack, double tau);

// One decaying partial of a struck body.
struct Mode {
    double hz;
    double gain;
    double tau;
};
// A struck body as a sum of decaying partials (metal, wood, glass, bells).
Signal modes(double seconds, const std::vector<Mode>& partials, double phaseSeed = 0.0);
// `count` random partials between `loHz` and `hiHz`: shards, clinks, ice.
std::vector<Mode> randomModes(Rng& rng, int count, double loHz, double hiHz, double tauLo, double tauHi);

// A wet blip: a sine whose pitch glides from `fromHz` to `toHz` as it decays (bubbles, squelch).
Signal bubble(double seconds, double fromHz, double toHz, double tau);

// Noise through a band-pass whose centre rises to `peakHz` at `peakAt` and falls back: a whoosh.
Signal whoosh(double seconds, Rng& rng, double lowHz, double peakHz, double peakAt, double q);

// A throaty voice: glottal saw with wobble, rasp and breath through gliding formants.
struct Voice {
    std::uint64_t seed = 1;
    double seconds = 1.0;
    double pitchHz = 80;         // at the start
    double pitchEnd = 1.0;       // ratio reached at the end (glide)
    double wobbleHz = 5;         // regular vibrato rate
    double wobbleDepth = 0.06;   // fraction of the pitch
    double driftDepth = 0.08;    // irregular wander, fraction of the pitch
    double rasp = 0.5;           // subharmonic roughness, 0..1
    double breath = 0.15;        // noise share
    double formantsFrom[3] = {500, 1000, 2400};
    double formantsTo[3] = {500, 1000, 2400};
    double attack = 0.08;
    double fall = 0.3;           // linear release at the end
    double drive = 2.0;          // growl saturation
};
Signal voice(const Voice& v);

}  // namespace lb::snd::parts
