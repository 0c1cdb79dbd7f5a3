// Battle effects other than guns and voices: throws, explosions, enemy shots, the last-wave roll.
#include <cmath>

#include "Drift.h"
#include "Drums.h"
#include "Dsp.h"
#include "Osc.h"
#include "Parts.h"
#include "RecipeBook.h"
#include "Reverb.h"

namespace lb::snd {
namespace {

using K = Biquad::Kind;

// Noise through a low-pass that closes from `lpStart` to `lpEnd`, a falling thump and a rumble.
struct Blast {
    std::uint64_t seed;
    double seconds;
    double lpStart, lpEnd, lpTau;   // how the fireball darkens
    double noiseTau;
    double thumpHi, thumpLo, thumpTau, thumpGain;
    double rumbleHz, rumbleTau, rumbleGain;
    int debris;                     // scattered crackles as things come down
};

Signal blast(const Blast& b) {
    Rng rng(b.seed);
    Signal s = parts::burst(b.seconds, rng, 0.003, b.noiseTau);
    Biquad lp(K::LowPass, b.lpStart, 0.9);
    lp.sweep(s, [&](double t) { return b.lpEnd + (b.lpStart - b.lpEnd) * std::exp(-t / b.lpTau); });
    s.mix(parts::filtered(parts::burst(0.05, rng, 0.0002, 0.006), K::HighPass, 1500, 0.7), 0.0, 1.0f);
    s.mix(parts::thump(b.seconds, b.thumpHi, b.thumpLo, 0.04, b.thumpTau), 0.0, static_cast<float>(b.thumpGain));
    Signal rumble = parts::filtered(parts::burst(b.seconds, rng, 0.02, b.rumbleTau), K::LowPass, b.rumbleHz, 0.9);
    Biquad(K::LowPass, b.rumbleHz, 0.9).apply(rumble);
    s.mix(rumble, 0.0, static_cast<float>(b.rumbleGain));
    for (int i = 0; i < b.debris; ++i) {
        const double at = rng.range(0.15, b.seconds * 0.6);
        Signal bit = parts::filtered(parts::burst(0.03, rng, 0.0003, 0.004), K::BandPass, rng.range(800, 3000), 1.5);
        s.mix(bit, at, static_cast<float>(rng.range(0.05, 0.18) * std::exp(-at / b.seconds)));
    }
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = softClip(s[i], 2.2);
    s.fadeOut(b.seconds * 0.25);
    return s;
}

Signal explosionGrenade() { return blast({501, 1.6, 4000, 150, 0.25, 0.35, 90, 35, 0.25, 1.2, 130, 0.55, 1.4, 8}); }

// The big bomb: longest, a double boom and a sub-bass that keeps going.
Signal explosionBigbomb() {
    Signal s = blast({502, 3.2, 3200, 80, 0.5, 0.8, 70, 24, 0.9, 1.4, 90, 1.2, 1.8, 22});
    s.mix(parts::thump(2.6, 48, 22, 0.3, 0.9), 0.0, 0.9f);
    s.mix(blast({503, 1.5, 2000, 100, 0.2, 0.3, 60, 30, 0.3, 0.8, 100, 0.5, 0.8, 0}), 0.12, 0.6f);
    s.fadeOut(0.6);
    return s;
}

// Freeze: a hard crack, a ringing cloud of ice partials, tinkles and a cold hiss.
Signal explosionFreeze() {
    Rng rng(504);
    Signal s(1.4);
    s.mix(parts::filtered(parts::burst(0.05, rng, 0.0002, 0.004), K::HighPass, 2000, 0.7), 0.0, 1.5f);
    s.mix(parts::thump(0.3, 220, 110, 0.02, 0.06), 0.0, 0.5f);
    s.mix(parts::modes(1.3, parts::randomModes(rng, 28, 2500, 11000, 0.08, 0.5), 0.7), 0.0, 0.12f);
    for (int i = 0; i < 14; ++i) {
        const double at = rng.range(0.05, 0.9);
        s.mix(parts::modes(0.2, parts::randomModes(rng, 3, 4000, 12000, 0.02, 0.07)), at, static_cast<float>(0.25 * (1.0 - at)));
    }
    Signal hiss = parts::filtered(parts::burst(1.2, rng, 0.01, 0.15), K::HighPass, 6000, 0.7);
    s.mix(hiss, 0.0, 0.25f);
    Reverb(0.5, 0.2).applyTo(s, 0.2f, 0.0);
    s.fadeOut(0.2);
    return s;
}

// Poison flask: glass breaking, shards falling, a brief fizz.
Signal breakGlass() {
    Rng rng(505);
    Signal s(1.2);
    s.mix(parts::filtered(parts::burst(0.04, rng, 0.0002, 0.005), K::HighPass, 2500, 0.7), 0.0, 1.4f);
    s.mix(parts::modes(0.6, parts::randomModes(rng, 12, 1800, 7000, 0.05, 0.3)), 0.0, 0.18f);
    for (int i = 0; i < 26; ++i) {
        const double at = 0.02 + 0.7 * rng.uniform() * rng.uniform();  // shards bunch up early
        Signal shard = parts::modes(0.12, parts::randomModes(rng, 3, 3000, 10000, 0.015, 0.06));
        shard.mix(parts::filtered(parts::burst(0.01, rng, 0.0002, 0.0015), K::HighPass, 5000, 0.7), 0.0, 0.6f);
        s.mix(shard, at, static_cast<float>(rng.range(0.15, 0.4) * (1.0 - at)));
    }
    Drift fizz(5051, 40.0);
    Signal sizzle = render(1.0, [&](double t) { return rng.bipolar() * envAD(t, 0.1, 0.25) * (0.6 + 0.4 * fizz.at(t)); });
    s.mix(parts::filtered(sizzle, K::BandPass, 4500, 1.2), 0.05, 0.25f);
    s.fadeOut(0.15);
    return s;
}

// A thrown object cutting the air: two swishes as it tumbles.
Signal throwLight() {
    Rng rng(506);
    Signal s = parts::whoosh(0.38, rng, 350, 1800, 0.16, 1.6);
    s.mix(parts::whoosh(0.3, rng, 400, 2400, 0.12, 2.2), 0.07, 0.6f);
    s.fadeOut(0.05);
    return s;
}

// The big bomb going up: heavier, lower, with a slow tumbling throb.
Signal throwBigBomb() {
    Rng rng(507);
    Signal s = parts::whoosh(0.6, rng, 180, 950, 0.25, 1.2);
    Osc lfo;
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= static_cast<float>(0.7 + 0.3 * lfo.sine(7.0));
    s.mix(parts::thump(0.2, 120, 70, 0.02, 0.05), 0.0, 0.4f);
    s.fadeOut(0.06);
    return s;
}

// A flying zombie spits: a wet pop and a splutter flying off.
Signal ruoiShot() {
    Rng rng(508);
    Signal s(0.35);
    s.mix(parts::bubble(0.1, 650, 240, 0.04), 0.0, 0.8f);
    s.mix(parts::filtered(parts::burst(0.06, rng, 0.0005, 0.015), K::BandPass, 1300, 1.2), 0.0, 1.2f);
    s.mix(parts::whoosh(0.25, rng, 500, 1600, 0.06, 1.5), 0.04, 0.4f);
    for (int i = 0; i < 3; ++i) s.mix(parts::bubble(0.04, rng.range(400, 800), rng.range(900, 1400), 0.02), 0.03 + 0.03 * i, 0.25f);
    s.fadeOut(0.04);
    return s;
}

// An enemy projectile bursting: a small splat blast.
Signal zomBulletExplosion() {
    Rng rng(509);
    Signal s = blast({509, 0.6, 2500, 300, 0.08, 0.12, 120, 50, 0.08, 0.9, 200, 0.2, 0.5, 3});
    for (int i = 0; i < 5; ++i) {
        const double from = rng.range(300, 800);
        s.mix(parts::bubble(0.06, from, from * 1.8, 0.03), rng.range(0.01, 0.15), 0.3f);
    }
    return s;
}

// A boss's heavy gun: a cannon-like thoom with a clank of the mechanism.
Signal bossShotBullet() {
    Rng rng(510);
    Signal s(0.5);
    s.mix(parts::filtered(parts::burst(0.5, rng, 0.0003, 0.008), K::BandPass, 2000, 0.8), 0.0, 1.6f);
    s.mix(parts::filtered(parts::burst(0.5, rng, 0.001, 0.05), K::LowPass, 1200, 0.8), 0.0, 1.0f);
    s.mix(parts::thump(0.5, 100, 40, 0.02, 0.1), 0.0, 1.2f);
    s.mix(parts::modes(0.2, {{900, 1.0, 0.04}, {1420, 0.6, 0.03}, {2210, 0.4, 0.02}}), 0.03, 0.3f);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = softClip(s[i], 2.5);
    s.fadeOut(0.05);
    return s;
}

// boss_soldier's fire: a roaring burst of flame with a low growl in it.
Signal bossShotFire() {
    Rng rng(511);
    Drift flicker(5111, 18.0);
    Signal s = render(0.7, [&](double t) { return rng.bipolar() * envGate(t, 0.03, 0.4, 0.3) * (0.7 + 0.3 * flicker.at(t)); });
    Biquad lp(K::LowPass, 200, 1.2);
    lp.sweep(s, [](double t) { return t < 0.08 ? 200 + 20000 * t : std::max(500.0, 1800 - 2000 * (t - 0.08)); });
    Osc roar;
    Signal low = render(0.7, [&](double t) { return roar.saw(58 + 10 * flicker.at(t)) * envGate(t, 0.03, 0.35, 0.3); });
    s.mix(parts::filtered(low, K::LowPass, 400, 0.8), 0.0, 0.6f);
    s.mix(parts::thump(0.3, 110, 55, 0.02, 0.08), 0.0, 0.8f);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = softClip(s[i], 1.8);
    return s;
}

// boss_frog's stone: a throaty hurl, the rock whirring away, two stony clacks.
Signal bossShotStone() {
    Rng rng(512);
    Signal s(0.55);
    parts::Voice hurk;
    hurk.seed = 5121;
    hurk.seconds = 0.16;
    hurk.pitchHz = 75;
    hurk.pitchEnd = 0.7;
    hurk.attack = 0.01;
    hurk.fall = 0.08;
    s.mix(parts::voice(hurk), 0.0, 0.6f);
    s.mix(parts::thump(0.3, 130, 60, 0.02, 0.06), 0.02, 0.9f);
    s.mix(parts::whoosh(0.4, rng, 250, 1200, 0.1, 1.4), 0.06, 0.7f);
    for (double at : {0.03, 0.07}) {
        Signal clack = parts::modes(0.08, parts::randomModes(rng, 5, 600, 2600, 0.006, 0.025));
        clack.mix(parts::filtered(parts::burst(0.02, rng, 0.0002, 0.003), K::BandPass, 1800, 1.0), 0.0, 0.8f);
        s.mix(clack, at, 0.6f);
    }
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = softClip(s[i], 1.5);
    s.fadeOut(0.05);
    return s;
}

// The final wave: a snare roll that swells, then a full hit with a crash.
Signal drumRoll() {
    Rng rng(513);
    Signal s(3.0);
    const double rollEnd = 1.45;
    int stroke = 0;
    for (double at = 0; at < rollEnd; at += 0.045, ++stroke) {
        const double swell = 0.15 + 0.85 * std::pow(at / rollEnd, 1.6);
        const double hand = stroke % 2 == 0 ? 1.0 : 0.85;
        s.mix(drums::snare(600 + static_cast<std::uint64_t>(stroke), 1.0 + 0.02 * (stroke % 3)), at + 0.002 * rng.bipolar(),
              static_cast<float>(swell * hand * rng.range(0.85, 1.0)));
    }
    s.mix(drums::kick(1.2), rollEnd, 1.4f);
    s.mix(drums::taiko(514), rollEnd, 1.2f);
    s.mix(drums::snare(515), rollEnd, 1.2f);
    s.mix(drums::crash(516, 1.5), rollEnd, 0.9f);
    Reverb(0.6, 0.4).applyTo(s, 0.25f, 0.0);
    s.fadeOut(0.4);
    return s;
}

}  // namespace

void addCombatSounds(RecipeBook& book) {
    book.add("sfx_drum", drumRoll);
    book.add("sfx_zombie_ruoi_shot", ruoiShot);
    book.add("sfx_zom_bullet_explosion", zomBulletExplosion);
    book.add("sfx_boss_shot_bullet", bossShotBullet);
    book.add("sfx_boss_shot_fire", bossShotFire);
    book.add("sfx_boss_shot_stone", bossShotStone);
    book.add("sfx_throw_big_bomb", throwBigBomb);
    book.add("sfx_throw", throwLight);
    book.add("sfx_explosion_grenade", explosionGrenade);
    book.add("sfx_explosion_bigbomb", explosionBigbomb);
    book.add("sfx_explosion_freeze", explosionFreeze);
    book.add("sfx_break", breakGlass);
}

}  // namespace lb::snd
