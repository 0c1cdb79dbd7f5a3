// Zombie voices: growls, wet attack hits, squelchy deaths and the boss roar.
#include <cmath>

#include "Dsp.h"
#include "Parts.h"
#include "RecipeBook.h"
#include "Reverb.h"

namespace lb::snd {
namespace {

using K = Biquad::Kind;
using parts::Voice;

// Fills a Voice from the values that vary between takes and derives the rest from them. Callers
// may overwrite attack, fall or drive on the returned copy before rendering it.
Voice growlTake(std::uint64_t seed, double seconds, double pitch, double end, double wobbleHz, double depth, double rasp,
                double breath, const double (&from)[3], const double (&to)[3]) {
    Voice v;
    v.seed = seed;
    v.seconds = seconds;
    v.pitchHz = pitch;
    v.pitchEnd = end;
    v.wobbleHz = wobbleHz;
    v.wobbleDepth = depth;
    // Irregular drift is tied to the vibrato depth, so an unsteadier take wanders more too: 0.07
    // gives 0.091.
    v.driftDepth = depth * 1.3;
    v.rasp = rasp;
    v.breath = breath;
    for (int k = 0; k < 3; ++k) {
        v.formantsFrom[k] = from[k];
        v.formantsTo[k] = to[k];
    }
    v.attack = 0.1;
    // The release covers the last 35 percent of the take, for example 0.385 s of a 1.1 s growl.
    v.fall = seconds * 0.35;
    return v;
}

// Five takes: different throats (pitch, vowel glide, wobble speed, rasp), all low and unsteady.
Signal gruzz1() { return parts::voice(growlTake(201, 1.1, 85, 0.8, 5.5, 0.07, 0.6, 0.15, {450, 900, 2200}, {620, 1050, 2300})); }
// An end ratio above 1 makes this take rise, from 70 to 77 Hz.
Signal gruzz2() { return parts::voice(growlTake(202, 1.3, 70, 1.1, 4.0, 0.09, 0.7, 0.18, {330, 750, 2100}, {480, 950, 2300})); }
// Here the formants move down, so the vowel closes while the pitch sinks from 100 to 70 Hz.
Signal gruzz3() { return parts::voice(growlTake(203, 0.9, 100, 0.7, 7.0, 0.05, 0.5, 0.12, {700, 1150, 2400}, {360, 800, 2200})); }
Signal gruzz4() { return parts::voice(growlTake(204, 1.5, 62, 0.9, 3.2, 0.11, 0.8, 0.25, {600, 1500, 2500}, {500, 1000, 2300})); }
Signal gruzz5() { return parts::voice(growlTake(205, 1.0, 90, 1.25, 6.0, 0.08, 0.55, 0.15, {420, 850, 2200}, {680, 1100, 2500})); }

// The boss: two throats an octave apart, heavy rasp, a vowel that closes, and a room around it.
Signal gruzzBoss() {
    Voice low = growlTake(210, 2.2, 46, 0.72, 4.0, 0.1, 0.9, 0.3, {650, 1050, 2300}, {380, 780, 2100});
    low.drive = 3.0;
    low.attack = 0.15;
    // 93 Hz is slightly more than twice 46, and the wobble rates differ too, so the throats do not
    // lock into one tone.
    Voice high = growlTake(211, 2.2, 93, 0.7, 4.3, 0.09, 0.7, 0.25, {700, 1150, 2400}, {420, 820, 2200});
    Signal s = parts::voice(low);
    // Starting 20 ms late stretches the clip to 2.22 s; the reverb below adds another 0.5 s, and
    // the final fade acts on that tail.
    s.mix(parts::voice(high), 0.02, 0.55f);
    s.mix(parts::thump(0.8, 60, 32, 0.1, 0.3), 0.05, 0.6f);
    Reverb(0.7, 0.5).applyTo(s, 0.3f, 0.5);
    s.fadeOut(0.3);
    return s;
}

// Squelch: a handful of wet blips and a band of noise closing down.
void addSquelch(Signal& s, Rng& rng, double start, double spread, int bubbles, double wetGain) {
    for (int i = 0; i < bubbles; ++i) {
        const double from = rng.range(250, 900);
        // About six in ten blips glide upwards by a factor of 1.4 to 2.4; the others drop to
        // between 0.4 and 0.7 of their starting pitch.
        const double to = from * (rng.uniform() < 0.6 ? rng.range(1.4, 2.4) : rng.range(0.4, 0.7));
        const double len = rng.range(0.03, 0.08);
        // The decay constant is half the blip's length, and the blips scatter over spread seconds
        // from start.
        s.mix(parts::bubble(len, from, to, len * 0.5), start + rng.uniform() * spread, static_cast<float>(rng.range(0.25, 0.5)));
    }
    Signal wet = parts::burst(0.25, rng, 0.003, 0.06);
    const double hi = rng.range(1500, 2200);
    Biquad bp(K::BandPass, hi, 3.0);
    // The centre falls towards a floor of 350 Hz, which keeps it from sinking to zero. With hi at
    // 1500 it starts at 1850 and is near 900 Hz after 70 ms.
    bp.sweep(wet, [&](double t) { return hi * std::exp(-t / 0.07) + 350; });
    s.mix(wet, start, static_cast<float>(wetGain));
}

// A wet hit: a meaty slap with squelch behind it; the take number varies weight and wetness.
Signal attackTake(int take) {
    Rng rng(300 + static_cast<std::uint64_t>(take));
    Signal s(0.4);
    // Runs from 1.0 for take 0 to 0.6 for take 4, which lowers the thump's starting pitch from 170
    // to 114 Hz.
    const double weight = 1.0 - 0.1 * take;
    s.mix(parts::thump(0.2, 140 * weight + 30, 55, 0.01, 0.04), 0.0, 0.9f);
    s.mix(parts::filtered(parts::burst(0.1, rng, 0.0005, 0.012), K::LowPass, 1500 + 300 * take, 0.8), 0.0, 1.2f);
    // Later takes are wetter: the blips go from 3 to 7 and the noise gain from 1.0 to 1.6.
    addSquelch(s, rng, 0.01, 0.15, 3 + take, 1.0 + 0.15 * take);
    if (take % 2 == 1) {  // some takes carry a short grunt
        // Reached by takes 1 and 3, with pitches of 102 and 86 Hz.
        Voice g = growlTake(320 + static_cast<std::uint64_t>(take), 0.22, 110 - 8 * take, 0.8, 8, 0.05, 0.6, 0.2, {550, 1000, 2300}, {450, 900, 2200});
        // The default 0.1 s attack would take up nearly half of this 0.22 s grunt, so it is
        // shortened.
        g.attack = 0.02;
        g.fall = 0.1;
        s.mix(parts::voice(g), 0.0, 0.35f);
    }
    // Clipping follows all the mixing, so the stacked layers are limited together; the fade comes
    // after it and stays linear.
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = softClip(s[i], 1.6);
    s.fadeOut(0.05);
    return s;
}

Signal attack1() { return attackTake(0); }
Signal attack2() { return attackTake(1); }
Signal attack3() { return attackTake(2); }
Signal attack4() { return attackTake(3); }
Signal attack5() { return attackTake(4); }

// A death: a groan that sinks, a splat, and gurgling bubbles as it goes quiet.
Signal dieTake(int take) {
    Rng rng(400 + static_cast<std::uint64_t>(take));
    const double len = 1.0 + 0.1 * take;
    Signal s(len);
    // The groan fills the first three quarters of the clip and sinks an octave. It starts at 95,
    // 85 or 75 Hz for takes 0 to 2.
    Voice g = growlTake(410 + static_cast<std::uint64_t>(take), len * 0.75, 95 - 10 * take, 0.5, 5 + take, 0.08, 0.7, 0.2,
                        {600, 1050, 2400}, {380, 780, 2100});
    g.attack = 0.03;
    s.mix(parts::voice(g), 0.0, 0.45f);
    s.mix(parts::filtered(parts::burst(0.3, rng, 0.001, 0.05), K::LowPass, 900, 0.9), 0.02, 1.1f);
    s.mix(parts::thump(0.3, 100, 40, 0.02, 0.07), 0.02, 0.8f);
    addSquelch(s, rng, 0.03, 0.25, 7, 1.4);
    // A second, weaker squelch with fewer blips follows the splat.
    addSquelch(s, rng, 0.3, 0.3, 4, 0.7);
    for (int i = 0; i < 7 + 2 * take; ++i) {  // gurgle
        // Starting no later than 85 percent of the clip leaves room for the 50 ms blip, as len is
        // at least 1 s.
        const double at = rng.range(0.2, len * 0.85);
        const double from = rng.range(180, 500);
        // Later blips are quieter: in a 1 s take the factor falls from 0.9 at 0.2 s to 0.25 at
        // 0.85 s.
        s.mix(parts::bubble(0.05, from, from * rng.range(1.5, 2.5), 0.025), at, static_cast<float>(rng.range(0.3, 0.5) * (1.1 - at / len)));
    }
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = softClip(s[i], 1.4);
    s.fadeOut(0.1);
    return s;
}

Signal die1() { return dieTake(0); }
Signal die2() { return dieTake(1); }
Signal die3() { return dieTake(2); }

}  // namespace

void addZombieSounds(RecipeBook& book) {
    // The takes are separate recipes because a Recipe takes no arguments; a new take needs its own
    // wrapper function and a line here.
    book.add("sfx_zombie_gruzz_1", gruzz1);
    book.add("sfx_zombie_gruzz_2", gruzz2);
    book.add("sfx_zombie_gruzz_3", gruzz3);
    book.add("sfx_zombie_gruzz_4", gruzz4);
    book.add("sfx_zombie_gruzz_5", gruzz5);
    book.add("sfx_zombie_gruzz_boss", gruzzBoss);
    book.add("sfx_zom_attack_1", attack1);
    book.add("sfx_zom_attack_2", attack2);
    book.add("sfx_zom_attack_3", attack3);
    book.add("sfx_zom_attack_4", attack4);
    book.add("sfx_zom_attack_5", attack5);
    book.add("sfx_zombie_die1", die1);
    book.add("sfx_zombie_die2", die2);
    book.add("sfx_zombie_die3", die3);
}

}  // namespace lb::snd
