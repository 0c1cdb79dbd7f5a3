/*
 * Layers a pitched thump or a bank of partials with short filtered noise bursts, one clip per hit.
 * Noise comes from a generator seeded on entry, so the same arguments give the same hit. Levels
 * are relative, and callers set the final gain when they mix or place the clip.
 */
#include "Drums.h"

#include "Dsp.h"
#include "Parts.h"

namespace lb::snd::drums {

using K = Biquad::Kind;

Signal kick(double punch) {
    // `punch` moves only the start of the pitch drop: 1.2 starts at 192 Hz and still lands on 48.
    Signal s = parts::thump(0.45, 160 * punch, 48, 0.025, 0.16);
    Rng rng(7);
    s.mix(parts::filtered(parts::burst(0.01, rng, 0.0002, 0.002), K::HighPass, 3000, 0.7), 0.0, 0.3f);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = softClip(s[i], 1.5);
    return s;
}

Signal snare(std::uint64_t seed, double tone) {
    Rng rng(seed);
    Signal s = parts::thump(0.25, 240 * tone, 185 * tone, 0.02, 0.05);
    s.scale(0.6f);
    Signal noise = parts::filtered(parts::burst(0.3, rng, 0.0005, 0.07), K::BandPass, 3200, 0.6);
    // Clears the band-pass's low skirt, leaving the 185-240 Hz region to the thump.
    Biquad(K::HighPass, 1200, 0.7).apply(noise);
    s.mix(noise, 0.0, 1.6f);
    return s;
}

Signal hat(std::uint64_t seed, bool open) {
    Rng rng(seed);
    Signal s = parts::filtered(parts::burst(open ? 0.35 : 0.08, rng, 0.0003, open ? 0.12 : 0.018), K::HighPass, 7000, 0.7);
    s.mix(parts::filtered(s, K::BandPass, 10000, 1.5), 0.0, 0.8f);
    return s;
}

Signal tom(double hz) {
    Signal s = parts::thump(0.6, hz * 1.6, hz, 0.04, 0.2);
    // The pitch, cut to a whole number, is the seed, so 150 and 95 get different stick noise.
    Rng rng(static_cast<std::uint64_t>(hz));
    s.mix(parts::filtered(parts::burst(0.05, rng, 0.0005, 0.01), K::LowPass, 2000, 0.7), 0.0, 0.3f);
    return s;
}

Signal crash(std::uint64_t seed, double seconds) {
    Rng rng(seed);
    Signal s = parts::filtered(parts::burst(seconds, rng, 0.001, seconds * 0.3), K::HighPass, 4500, 0.7);
    // Decays scale with the clip: 2.2 seconds gives 0.33 to 0.99.
    Signal shimmer = parts::modes(seconds, parts::randomModes(rng, 30, 3000, 9000, seconds * 0.15, seconds * 0.45));
    s.mix(shimmer, 0.0, 0.02f);
    s.fadeOut(seconds * 0.3);
    return s;
}

Signal taiko(std::uint64_t seed) {
    Rng rng(seed);
    Signal s = parts::thump(0.9, 110, 52, 0.05, 0.3);
    s.mix(parts::filtered(parts::burst(0.1, rng, 0.001, 0.02), K::LowPass, 700, 0.8), 0.0, 0.6f);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = softClip(s[i], 1.3);
    return s;
}

}  // namespace lb::snd::drums
