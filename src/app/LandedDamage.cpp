#include "app/LandedDamage.h"

#include <algorithm>
#include <cmath>

#include "battle/HandOfWeapon.h"
#include "progress/GunData.h"

namespace lb {

namespace {

// Area shared by two discs whose centres are `d` apart.
float Lens(float d, float r1, float r2) {
    if (r1 <= 0 || r2 <= 0 || d >= r1 + r2) return 0;
    const float small = std::min(r1, r2);
    if (d <= std::fabs(r1 - r2)) return kPi * small * small;
    const float a1 = std::acos(std::clamp((d * d + r1 * r1 - r2 * r2) / (2 * d * r1), -1.0f, 1.0f));
    const float a2 = std::acos(std::clamp((d * d + r2 * r2 - r1 * r1) / (2 * d * r2), -1.0f, 1.0f));
    const float k = (-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2);
    return r1 * r1 * a1 + r2 * r2 * a2 - 0.5f * std::sqrt(std::max(k, 0.0f));
}

// A held trigger fires once every whole number of 1/60 s frames.
float FrameTime(float seconds) { return std::max(1.0f, std::ceil(seconds * 60.0f - 1e-3f)) / 60.0f; }

}  // namespace

LandedDamage::Shot LandedDamage::Of(const GunData& gun, ITEM_LEVEL level) {
    Shot s;
    const WEAPON weapon = gun.ORIGINAL_DATA.eWeapon;
    s.burn = weapon == WEAPON::firegun;
    // The flamethrower's burn deals whole ticks only.
    s.damage = static_cast<float>(s.burn ? gun.GetDamage(level) / 15 * 15 : gun.GetDamage(level));
    s.range = gun.fRangeOfBullet;
    s.spread = weapon == WEAPON::bazoka ? 0.0f : HandOfWeapon::kAimSpread;
    const float interval = FrameTime(gun.fTimeloadOrBullet);
    const float magazine = static_cast<float>(std::max(gun.iAmmoInMagazine, 1));
    s.shotsPerSecond = magazine / (magazine * interval + HandOfWeapon::kReloadMagazineTime);
    return s;
}

float LandedDamage::HitShare(Vec2 aim, Vec2 target, float reach, float spread) {
    const float d = Vec2::Distance(aim, target);
    if (spread <= 0) return d <= reach ? 1.0f : 0.0f;
    return std::min(1.0f, Lens(d, spread, reach) / (kPi * spread * spread));
}

float LandedDamage::PerSecond(const Shot& shot, Vec2 aim, std::span<const Target> targets) {
    float total = 0;
    for (const Target& t : targets) {
        const float reach = t.boss ? kBossReach * shot.range : shot.range;
        const float hits = HitShare(aim, t.pos, reach, shot.spread) * shot.shotsPerSecond;
        const float landed = std::min(shot.damage, std::max(t.hp, 0.0f));
        // A burn runs for its whole length before the next one can take.
        total += landed * (shot.burn ? std::min(hits, 1.0f / kBurnSeconds) : hits);
    }
    return total;
}

float LandedDamage::TowardsKills(float damage, std::span<const Toughness> mix) {
    if (damage <= 0) return 0;
    float total = 0, shares = 0;
    for (const Toughness& t : mix) {
        if (t.hp <= 0 || t.share <= 0) continue;
        total += t.share * t.hp / std::ceil(t.hp / damage);
        shares += t.share;
    }
    return shares > 0 ? total / shares : damage;
}

float LandedDamage::OnGroup(const Shot& shot, std::span<const Toughness> mix) {
    constexpr float kWhole = 1e9f;  // nothing is wasted on the group itself: the mix says what counts
    const Target group[] = {{{0, 0}, kWhole, false}, {{kGroupSpacing, 0}, kWhole, false}, {{2 * kGroupSpacing, 0}, kWhole, false}};
    if (shot.damage <= 0) return 0;
    return PerSecond(shot, {0, 0}, group) * TowardsKills(shot.damage, mix) / shot.damage;
}

float LandedDamage::PerRound(const Shot& shot, std::span<const Toughness> mix) {
    return shot.shotsPerSecond > 0 ? OnGroup(shot, mix) / shot.shotsPerSecond : 0;
}

}  // namespace lb
