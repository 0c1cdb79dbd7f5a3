// Weapon shots and the reload: each gun is a crack, a muzzle body, a thump and a short tail,
// tuned so every weapon reads differently.
#include <cmath>

#include "Drift.h"
#include "Dsp.h"
#include "Osc.h"
#include "Parts.h"
#include "RecipeBook.h"

namespace lb::snd {
namespace {

using K = Biquad::Kind;

struct Gun {
    std::uint64_t seed;
    double seconds;
    double crackHz, crackQ, crackTau, crackGain;  // supersonic snap: bright band of noise
    double bodyHz, bodyTau, bodyGain;             // muzzle blast: low-passed noise
    double thumpHi, thumpLo, thumpTau, thumpGain; // the push in the chest
    double tailHz, tailTau, tailGain;             // what the street throws back
    double drive;
    double ringHz = 0, ringGain = 0;              // mechanism ping
};

Signal shot(const Gun& g) {
    Rng rng(g.seed);
    Signal s(g.seconds);
    s.mix(parts::filtered(parts::burst(g.seconds, rng, 0.0003, g.crackTau), K::BandPass, g.crackHz, g.crackQ), 0.0, static_cast<float>(g.crackGain * 2.0));
    s.mix(parts::filtered(parts::burst(g.seconds, rng, 0.0008, g.bodyTau), K::LowPass, g.bodyHz, 0.8), 0.0, static_cast<float>(g.bodyGain));
    s.mix(parts::thump(g.seconds, g.thumpHi, g.thumpLo, 0.015, g.thumpTau), 0.0, static_cast<float>(g.thumpGain));
    s.mix(parts::filtered(parts::burst(g.seconds, rng, 0.01, g.tailTau), K::LowPass, g.tailHz, 0.7), 0.004, static_cast<float>(g.tailGain));
    if (g.ringGain > 0) s.mix(parts::modes(g.seconds, {{g.ringHz, 1.0, 0.03}, {g.ringHz * 1.52, 0.5, 0.02}}), 0.0, static_cast<float>(g.ringGain));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = softClip(s[i], g.drive);
    s.fadeOut(0.03);
    return s;
}

// colt_python: a revolver's dry crack
Signal gunGlock() { return shot({101, 0.40, 3000, 0.8, 0.006, 1.0, 1800, 0.03, 0.8, 180, 70, 0.05, 0.6, 900, 0.12, 0.25, 1.5}); }
// ak47: mid, rough crack
Signal gunAk() { return shot({102, 0.45, 1400, 1.0, 0.010, 1.0, 1100, 0.05, 1.0, 120, 50, 0.07, 0.9, 700, 0.14, 0.3, 2.5}); }
// fn_p90: light and quick, made to repeat fast
Signal gunAr15() { return shot({103, 0.22, 3600, 1.2, 0.004, 1.0, 2200, 0.015, 0.5, 220, 110, 0.025, 0.4, 1500, 0.05, 0.15, 1.5}); }
// m16: sharper and brighter than the AK, with a mechanism ping
Signal gunM16() { return shot({104, 0.38, 4300, 0.9, 0.005, 1.2, 2500, 0.025, 0.7, 150, 60, 0.05, 0.6, 1400, 0.10, 0.22, 2.0, 3100, 0.12}); }
// shotgun: a deep, saturated boom
Signal gunShotgun() { return shot({105, 0.60, 1200, 0.7, 0.012, 0.8, 700, 0.09, 1.2, 90, 38, 0.12, 1.3, 400, 0.20, 0.45, 3.0}); }

// bazoka: a hollow launch thump and the rocket's rushing tail
Signal gunBazoka() {
    Rng rng(106);
    Signal s(0.6);
    s.mix(parts::thump(0.6, 75, 32, 0.03, 0.14), 0.0, 1.4f);
    s.mix(parts::filtered(parts::burst(0.6, rng, 0.002, 0.05), K::LowPass, 500, 0.9), 0.0, 1.0f);
    s.mix(parts::whoosh(0.5, rng, 500, 2600, 0.08, 1.2), 0.03, 0.9f);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = softClip(s[i], 2.0);
    s.fadeOut(0.08);
    return s;
}

// m134: a buzz of micro-shots at ~55 a second over the barrels' motor whine
Signal gunGunmachine() {
    Rng rng(107);
    const double len = 0.42;
    Signal s(len + 0.08);
    for (double at = 0; at < len; at += 0.018 + 0.001 * rng.bipolar()) {
        Signal pop(0.05);
        pop.mix(parts::filtered(parts::burst(0.05, rng, 0.0002, 0.003), K::BandPass, 2600, 0.9), 0.0, 1.6f);
        pop.mix(parts::thump(0.05, 170, 90, 0.006, 0.012), 0.0, 0.7f);
        s.mix(pop, at, 0.8f);
    }
    Osc motor;
    Signal whine = render(s.seconds(), [&](double t) { return motor.saw(115 + 10 * t) * envGate(t, 0.02, len, 0.08); });
    s.mix(parts::filtered(whine, K::LowPass, 900, 0.8), 0.0, 0.25f);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = softClip(s[i], 1.8);
    s.fadeOut(0.04);
    return s;
}

// firegun: a flickering whoosh of flame with crackles
Signal gunFiregun() {
    Rng rng(108);
    Drift flicker(1081, 22.0);
    const double len = 0.6;
    Signal s = render(len, [&](double t) { return rng.bipolar() * envGate(t, 0.06, 0.42, 0.18) * (0.75 + 0.25 * flicker.at(t)); });
    Biquad lp(K::LowPass, 300, 1.3);
    lp.sweep(s, [](double t) { return t < 0.1 ? 300 + 19000 * t : std::max(700.0, 2200 - 3000 * (t - 0.1)); });
    Signal rumble = parts::filtered(render(len, [&](double t) { return rng.bipolar() * envGate(t, 0.05, 0.4, 0.2); }), K::LowPass, 180, 0.8);
    s.mix(rumble, 0.0, 1.2f);
    Signal crackle = render(len, [&](double t) { return (rng.uniform() < 0.0006 ? rng.bipolar() * 2 : 0.0) * envGate(t, 0.05, 0.45, 0.15); });
    s.mix(parts::filtered(crackle, K::BandPass, 2500, 1.0), 0.0, 0.4f);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = softClip(s[i], 1.2);
    return s;
}

// stun_gun: a zap: a falling spark tone, then an arc buzzing at jumping pitches, with crackle
Signal gunElectric() {
    Rng rng(109);
    const double len = 0.42;
    Osc arc, harm, throb;
    double hz = 120;
    double holdUntil = 0;
    Signal s = render(len, [&](double t) {
        if (t >= holdUntil) {  // the arc jumps between paths every few milliseconds
            hz = rng.range(70, 180);
            holdUntil = t + rng.range(0.008, 0.025);
        }
        const double buzz = 0.6 * arc.saw(hz) + 0.4 * harm.square(hz * 2.0, 0.2);
        return buzz * (0.6 + 0.4 * throb.sine(37)) * envGate(t, 0.003, len - 0.1, 0.1);
    });
    s.mix(parts::filtered(s, K::BandPass, 3200, 4.0), 0.0, 1.5f);
    Biquad(K::LowPass, 7000, 0.7).apply(s);
    s.mix(parts::bubble(0.16, 2600, 380, 0.06), 0.0, 0.6f);
    Signal crackle = render(len, [&](double t) { return (rng.uniform() < 0.0015 ? rng.bipolar() * 3 : 0.0) * envGate(t, 0.0, len - 0.1, 0.1); });
    s.mix(parts::filtered(crackle, K::HighPass, 3000, 0.7), 0.0, 0.5f);
    s.mix(parts::filtered(parts::burst(0.03, rng, 0.0002, 0.005), K::HighPass, 4000, 0.7), 0.0, 0.8f);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = softClip(s[i], 1.5);
    return s;
}

// One metallic click: a tick of noise over a few hard, short partials.
Signal metalClick(Rng& rng, double baseHz, double tauScale) {
    Signal s = parts::modes(0.12, {{baseHz, 1.0, 0.03 * tauScale}, {baseHz * 1.57, 0.7, 0.022 * tauScale},
                                   {baseHz * 2.31, 0.5, 0.016 * tauScale}, {baseHz * 3.2, 0.35, 0.01 * tauScale}});
    s.mix(parts::filtered(parts::burst(0.02, rng, 0.0002, 0.002), K::HighPass, 2500, 0.7), 0.0, 1.2f);
    return s;
}

// Magazine out-and-in: two metallic clicks with a slide between them.
Signal reload() {
    Rng rng(110);
    Signal s(0.42);
    s.mix(metalClick(rng, 2300, 1.0), 0.01, 0.8f);
    Signal slide = parts::filtered(render(0.12, [&](double t) { return rng.bipolar() * envGate(t, 0.03, 0.08, 0.04); }), K::BandPass, 3200, 2.0);
    s.mix(slide, 0.09, 0.15f);
    s.mix(metalClick(rng, 1700, 1.4), 0.24, 1.0f);
    s.mix(parts::thump(0.08, 420, 250, 0.01, 0.015), 0.24, 0.4f);
    s.fadeOut(0.03);
    return s;
}

}  // namespace

void addGunSounds(RecipeBook& book) {
    book.add("sfx_gun_glock", gunGlock);
    book.add("sfx_gun_ak", gunAk);
    book.add("sfx_gun_ar15", gunAr15);
    book.add("sfx_gun_m16", gunM16);
    book.add("sfx_gun_shotgun", gunShotgun);
    book.add("sfx_gun_bazoka", gunBazoka);
    book.add("sfx_gun_gunmachine", gunGunmachine);
    book.add("sfx_gun_firegun", gunFiregun);
    book.add("sfx_gun_electric", gunElectric);
    book.add("sfx_reload", reload);
}

}  // namespace lb::snd
