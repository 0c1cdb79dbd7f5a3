/*
 * Turns weapon figures into estimated kill rates. Of condenses a gun at a level into a Shot,
 * HitShare gives the chance that it lands close enough, and KillSeconds turns the resulting hits
 * per second into a time to kill. PerSecond adds up the rates over actual targets; OnGroup does so
 * over a mix of zombies at three distances, and PerRound divides that by the rate of fire. No
 * state is kept between calls.
 */
#include "app/LandedDamage.h"

#include <algorithm>
#include <cmath>

#include "battle/BulletBazoka.h"
#include "battle/HandOfWeapon.h"
#include "content/battle/ProjectileTemplates.h"
#include "progress/GunData.h"

namespace lb {

namespace {

// Area shared by two discs whose centres are `d` apart.
float Lens(float d, float r1, float r2) {
    if (r1 <= 0 || r2 <= 0 || d >= r1 + r2) return 0;
    const float small = std::min(r1, r2);
    // One disc lies inside the other. This also catches d = 0, so the divisions by d below have a
    // positive divisor.
    if (d <= std::fabs(r1 - r2)) return kPi * small * small;
    // Half the angle each disc's sector spans. Rounding can push the cosine just past 1, where
    // acos would give NaN.
    const float a1 = std::acos(std::clamp((d * d + r1 * r1 - r2 * r2) / (2 * d * r1), -1.0f, 1.0f));
    const float a2 = std::acos(std::clamp((d * d + r2 * r2 - r1 * r1) / (2 * d * r2), -1.0f, 1.0f));
    // Heron's product: half its root is the area of the kite between the centres and the crossing
    // points, which the two sectors count once too often.
    const float k = (-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2);
    return r1 * r1 * a1 + r2 * r2 * a2 - 0.5f * std::sqrt(std::max(k, 0.0f));
}

// A held trigger fires once every whole number of 1/60 s frames.
float FrameTime(float seconds) { return std::max(1.0f, std::ceil(seconds * 60.0f - 1e-3f)) / 60.0f; }

}  // namespace

float LandedDamage::ShotSpeed(WEAPON weapon) {
    switch (weapon) {
        case WEAPON::stun_gun: return 0;  // the arc strikes at once
        case WEAPON::shotgun:
        case WEAPON::shotgun2barrel: return kShotgunBulletSpeed;
        case WEAPON::firegun: return kFireBulletSpeed;
        case WEAPON::bazoka: return BulletBazoka::kStep * 60.0f;
        default: return kBulletSpeed;
    }
}

LandedDamage::Shot LandedDamage::Of(const GunData& gun, ITEM_LEVEL level) {
    Shot s;
    const WEAPON weapon = gun.ORIGINAL_DATA.eWeapon;
    s.burn = weapon == WEAPON::firegun;
    s.damage = static_cast<float>(gun.GetDamage(level));
    s.range = gun.fRangeOfBullet;
    s.spread = weapon == WEAPON::bazoka ? 0.0f : HandOfWeapon::kAimSpread;
    // 0.11 s is 6.6 frames and becomes 7; 0.1 s stays at 6, as the small slack absorbs rounding.
    const float interval = FrameTime(gun.fTimeloadOrBullet);
    const float magazine = static_cast<float>(std::max(gun.iAmmoInMagazine, 1));
    // One full cycle: if the reload took 1 s, 10 rounds at 0.1 s would give 10 / 2 = 5 shots per
    // second.
    s.shotsPerSecond = magazine / (magazine * interval + HandOfWeapon::kReloadMagazineTime);
    const float speed = ShotSpeed(weapon);
    s.flight = speed > 0 ? kShotDistance / speed : 0.0f;
    return s;
}

float LandedDamage::HitShare(Vec2 aim, Vec2 target, float reach, float spread) {
    const float d = Vec2::Distance(aim, target);
    // Without spread the disc has no area to divide by, so distance alone decides.
    if (spread <= 0) return d <= reach ? 1.0f : 0.0f;
    return std::min(1.0f, Lens(d, spread, reach) / (kPi * spread * spread));
}

float LandedDamage::KillSeconds(const Shot& shot, float hp, float hitsPerSecond) {
    if (hp <= 0) return 0;
    if (hitsPerSecond <= 0 || shot.damage <= 0) return 0;
    const float wait = 1.0f / hitsPerSecond;  // until a shot lands
    // 25 points at 10 damage need 3 hits; at 2 hits per second that is 1.5 s plus the flight.
    if (!shot.burn) return std::ceil(hp / shot.damage) * wait + shot.flight;
    // Whole ticks only; the first comes at once, a new burn only once the last has run out.
    const float tick = std::floor(shot.damage / kBurnTicks);
    if (tick <= 0) return 0;
    const float ticks = std::ceil(hp / tick);
    const float burns = std::ceil(ticks / kBurnTicks);
    const float last = ticks - (burns - 1) * kBurnTicks;
    // With damage 30 a tick takes 2, so 50 points need 25 ticks: one full burn and 10 ticks of a
    // second. At a wait of 0.5 s that is 4.25 + 0.5 + 2.25 = 7 s plus the flight.
    return (burns - 1) * (kBurnTicks * kBurnTickSeconds + wait) + wait + (last - 1) * kBurnTickSeconds + shot.flight;
}

float LandedDamage::PerSecond(const Shot& shot, Vec2 aim, std::span<const Target> targets) {
    float total = 0;
    for (const Target& t : targets) {
        const float reach = t.boss ? kBossReach * shot.range : shot.range;
        const float seconds = KillSeconds(shot, t.hp, HitShare(aim, t.pos, reach, shot.spread) * shot.shotsPerSecond);
        if (seconds > 0) total += t.hp / seconds;
    }
    return total;
}

float LandedDamage::OnMix(const Shot& shot, std::span<const Toughness> mix, float hitsPerSecond) {
    float points = 0, seconds = 0;
    for (const Toughness& t : mix) {
        const float s = KillSeconds(shot, t.hp, hitsPerSecond);
        // Zombies this shot can't kill are left out of both sums.
        if (s <= 0 || t.share <= 0) continue;
        points += t.share * t.hp;
        seconds += t.share * s;
    }
    // Total points over total time, not a mean of rates: 10 points in 1 s and 100 in 20 s, equally
    // common, give 110 / 21 = 5.2, not 7.5.
    return seconds > 0 ? points / seconds : 0.0f;
}

float LandedDamage::OnGroup(const Shot& shot, std::span<const Toughness> mix) {
    float total = 0;
    for (const float d : {0.0f, kGroupSpacing, 2 * kGroupSpacing})
        total += OnMix(shot, mix, HitShare({0, 0}, {d, 0}, shot.range, shot.spread) * shot.shotsPerSecond);
    return total;
}

float LandedDamage::PerRound(const Shot& shot, std::span<const Toughness> mix) {
    return shot.shotsPerSecond > 0 ? OnGroup(shot, mix) / shot.shotsPerSecond : 0;
}

}  // namespace lb
