// Menu and popup sounds: clicks, coin, fanfare, buzzer, wooden board.
#include <cmath>

#include "Dsp.h"
#include "Osc.h"
#include "Parts.h"
#include "RecipeBook.h"
#include "Reverb.h"

namespace lb::snd {
namespace {

using parts::Mode;
using K = Biquad::Kind;

// A button click: a short falling blip over a tick of band-passed noise.
Signal click(double seconds, double hiHz, double loHz, double tickHz, std::uint64_t seed) {
    Rng rng(seed);
    // The blip falls to 1/e of its level in 12 ms, so most of a 70 ms click is already quiet
    // before the fade.
    Signal s = parts::thump(seconds, hiHz, loHz, 0.01, 0.012);
    Signal tick = parts::filtered(parts::burst(seconds, rng, 0.0005, 0.003), K::BandPass, tickHz, 1.5);
    s.mix(tick, 0.0, 0.8f);
    // Fades the last 10 ms so that what remains of the tail does not stop abruptly.
    s.fadeOut(0.01);
    return s;
}

Signal uiClickNext() { return click(0.07, 2300, 1500, 4200, 11); }
Signal uiClickBack() { return click(0.09, 1050, 650, 1800, 12); }

// A small coin bell: a fundamental with a few bright partials.
Signal coinTone(double hz, double seconds) {
    // The factors 3.01 and 4.23 sit off the harmonic series, which gives a metallic ring, and
    // higher partials die sooner. For B5 (about 988 Hz) they land near 988, 1976, 2973 and 4178
    // Hz.
    return parts::modes(seconds, {{hz, 1.0, 0.32}, {hz * 2.0, 0.35, 0.18}, {hz * 3.01, 0.18, 0.09}, {hz * 4.23, 0.12, 0.05}});
}

Signal uiPurchase() {
    Rng rng(21);
    Signal s(0.8);
    s.mix(parts::filtered(parts::burst(0.02, rng, 0.0003, 0.002), K::HighPass, 5000, 0.7), 0.0, 0.4f);
    s.mix(coinTone(noteHz(83), 0.6), 0.0, 0.7f);   // B5
    // Starts 85 ms after the first note and ends at 0.785 s, inside the 0.8 s clip, so the mix
    // does not lengthen it.
    s.mix(coinTone(noteHz(88), 0.7), 0.085, 0.9f); // E6
    s.fadeOut(0.05);
    return s;
}

// A brassy note: two detuned saws through a low-pass that opens on the attack, late vibrato.
Signal brass(double hz, double seconds, double release = 0.12) {
    // The second saw starts at another phase, so the two edges do not coincide on the first
    // sample.
    Osc a, b(0.37), vib;
    Signal s = render(seconds + release, [&](double t) {
        // vib only advances once t passes 0.15, so its sine starts near zero and the pitch does
        // not jump. The depth is 0.6 percent.
        const double v = 1.0 + (t > 0.15 ? 0.006 * vib.sine(5.5) : 0.0);
        return 0.5 * (a.saw(hz * v) + b.saw(hz * v * 1.004));
    });
    Biquad lp(K::LowPass, hz * 2, 0.9);
    // The cutoff follows the note: 1.5 times hz at the start, about 6.2 times at 50 ms, then
    // settling towards 4.5 times as the exponential fades.
    lp.sweep(s, [&](double t) { return hz * (1.5 + 5.0 * std::min(1.0, t / 0.05) * (0.6 + 0.4 * std::exp(-t / 0.3))); });
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Signal::kRate;
        s[i] *= static_cast<float>(envGate(t, 0.025, seconds, release));
    }
    return s;
}

Signal uiVictory() {
    // The final chord ends at 0.85 + 0.95 + 0.12 = 1.92 s, so the dry notes fit. The reverb then
    // extends the clip to 2.6 s.
    Signal s(2.0);
    struct N { double at, len; int midi; float gain; };
    const N notes[] = {{0.00, 0.11, 67, 0.8f}, {0.13, 0.11, 72, 0.8f}, {0.26, 0.11, 76, 0.8f},
                       {0.39, 0.30, 79, 0.9f}, {0.72, 0.11, 76, 0.8f}, {0.85, 0.95, 84, 1.0f},
                       {0.85, 0.95, 76, 0.5f}, {0.85, 0.95, 72, 0.5f}, {0.85, 0.95, 60, 0.5f}};
    for (const N& n : notes) s.mix(brass(noteHz(n.midi), n.len), n.at, n.gain);
    s.mix(parts::thump(0.8, 140, 70, 0.03, 0.25), 0.85, 0.8f);  // timpani under the last chord
    Reverb(0.6, 0.4).applyTo(s, 0.35f, 0.6);
    // Comes after the reverb so that it fades the added tail; done earlier, it would leave the
    // tail's end untouched.
    s.fadeOut(0.2);
    return s;
}

// The falling phrase: a hollow square-ish lead with vibrato over a dark minor chord.
Signal sadLead(double hz, double seconds, double droop) {
    Osc o, vib;
    Signal s = render(seconds + 0.15, [&](double t) {
        // The droop reaches its full ratio at the end of seconds and holds there through the 0.15
        // s release. A ratio of 0.97 takes middle C from about 262 to 254 Hz, roughly half a
        // semitone.
        const double f = hz * std::pow(droop, std::min(1.0, t / seconds)) * (1.0 + 0.008 * vib.sine(5.0));
        return o.square(f, 0.35);
    });
    Biquad(K::LowPass, hz * 3, 0.8).apply(s);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= static_cast<float>(envGate(static_cast<double>(i) / Signal::kRate, 0.03, seconds, 0.15));
    return s;
}

Signal uiGameOver() {
    Signal s(2.8);
    struct N { double at, len; int midi; double droop; };
    // The phrase steps down G, E flat, D, C; only the long last note droops.
    const N notes[] = {{0.0, 0.32, 67, 1.0}, {0.38, 0.32, 63, 1.0}, {0.76, 0.32, 62, 1.0}, {1.14, 1.2, 60, 0.97}};
    for (const N& n : notes) s.mix(sadLead(noteHz(n.midi), n.len, n.droop), n.at, 0.8f);
    // A C minor chord enters with the last note and ends at 1.14 + 1.25 + 0.3 = 2.69 s, within the
    // 2.8 s clip.
    for (int m : {48, 51, 55}) s.mix(brass(noteHz(m), 1.25, 0.3), 1.14, 0.25f);
    Reverb(0.7, 0.5).applyTo(s, 0.4f, 0.4);
    s.fadeOut(0.3);
    return s;
}

// A plank landing: low body modes, a dull knock and a smaller bounce.
Signal woodHit(std::uint64_t seed, double scale) {
    Rng rng(seed);
    // scale multiplies the pitches but not the decay times: at 1.15 the lowest mode moves from 110
    // to 126.5 Hz, like a smaller plank.
    Signal s = parts::modes(0.4, {{110 * scale, 1.0, 0.09}, {235 * scale, 0.7, 0.06}, {390 * scale, 0.5, 0.04},
                                  {620 * scale, 0.35, 0.03}, {1050 * scale, 0.2, 0.015}});
    s.mix(parts::filtered(parts::burst(0.05, rng, 0.0005, 0.008), K::LowPass, 1200, 0.8), 0.0, 1.2f);
    s.mix(parts::thump(0.3, 160 * scale, 85 * scale, 0.02, 0.07), 0.0, 0.8f);
    return s;
}

Signal uiWoodBoard() {
    Signal s(0.45);
    s.mix(woodHit(51, 1.0), 0.0);
    // The bounce ends at 0.07 + 0.4 = 0.47 s, so mix grows the clip past its initial 0.45 s; the
    // fade below works on the grown length.
    s.mix(woodHit(52, 1.15), 0.07, 0.35f);
    s.fadeOut(0.05);
    return s;
}

// A bright pluck for the arpeggio.
Signal pluck(double hz, double seconds) {
    Osc o, top;
    Signal s = render(seconds, [&](double t) { return (0.7 * o.square(hz, 0.25) + 0.3 * top.sine(hz * 2)) * envAD(t, 0.002, 0.1); });
    Biquad(K::LowPass, hz * 4, 0.7).apply(s);
    return s;
}

Signal uiUpgrade() {
    Signal s(0.75);
    const int notes[] = {72, 76, 79, 84, 88, 91};
    // Notes start every 55 ms and get louder, from 0.6 to 0.9. The last one is held longer and
    // ends at 0.275 + 0.4 = 0.675 s.
    for (int k = 0; k < 6; ++k) s.mix(pluck(noteHz(notes[k]), k == 5 ? 0.4 : 0.2), 0.055 * k, 0.6f + 0.06f * k);
    // A tail of zero keeps the clip at 0.75 s, so the reverb rings only within it and the fade
    // closes it.
    Reverb(0.4, 0.3).applyTo(s, 0.25f, 0.0);
    s.fadeOut(0.1);
    return s;
}

// A latch clack (two metal ticks) and a short rising confirm.
Signal uiEquiped() {
    Rng rng(71);
    Signal s(0.32);
    // Both ticks draw from the same running generator, so their partials differ.
    for (double at : {0.0, 0.035}) {
        Signal tick = parts::modes(0.06, parts::randomModes(rng, 5, 1800, 6000, 0.006, 0.02));
        tick.mix(parts::filtered(parts::burst(0.01, rng, 0.0002, 0.0015), K::HighPass, 3000, 0.7), 0.0, 0.8f);
        s.mix(tick, at, 0.5f);
    }
    s.mix(pluck(noteHz(81), 0.12), 0.07, 0.5f);
    // Ends at 0.13 + 0.22 = 0.35 s, which grows the clip from 0.32 s before the fade is applied.
    s.mix(pluck(noteHz(88), 0.22), 0.13, 0.6f);
    s.fadeOut(0.04);
    return s;
}

// A flat, slightly dissonant buzz.
Signal uiCannot() {
    Osc a, b;
    // The two squares are 8 Hz apart and beat at that rate, which makes the buzz rough. The gate
    // holds until 0.24 s and releases over the remaining 0.04 s.
    Signal s = render(0.28, [&](double t) { return (0.5 * a.square(138) + 0.5 * b.square(146)) * envGate(t, 0.005, 0.24, 0.04); });
    Biquad(K::LowPass, 1600, 0.9).apply(s);
    return s;
}

}  // namespace

void addUiSounds(RecipeBook& book) {
    // These strings are the keys RecipeBook::find looks up; after a rename the old name yields
    // null.
    book.add("ui_click_next", uiClickNext);
    book.add("ui_click_back", uiClickBack);
    book.add("ui_purchase", uiPurchase);
    book.add("ui_victory", uiVictory);
    book.add("ui_game_over", uiGameOver);
    book.add("ui_wood_board", uiWoodBoard);
    book.add("ui_upgrade", uiUpgrade);
    book.add("ui_equiped", uiEquiped);
    book.add("ui_cannot", uiCannot);
}

}  // namespace lb::snd
