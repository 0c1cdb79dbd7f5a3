#pragma once
// How fast a weapon's shots kill, from what lands. A shot lands somewhere in a disc of
// `kAimSpread` around the aim (the bazooka's rocket exactly where aimed) and hurts every
// zombie within its range of the landing point (a boss within 1.5 times the range), so a
// short-ranged gun loses many of its shots to the spread and a wide one hurts the zombies
// around its target too. A zombie of h points takes ceil(h / damage) hits; a flamethrower's
// hit is a burn of 15 ticks a quarter of a second apart that a burning zombie does not take
// again, so it kills as fast as its ticks add up. Shots still flying when their target dies
// are lost, so each kill also costs a flight of the shot. The bot holds the weapon that kills fastest on
// the field; the campaign's reference player builds on the one that kills a typical group of
// the level fastest.
#include <span>

#include "core/TheEnumManager.h"
#include "platform/Math.h"

namespace lb {

class GunData;

class LandedDamage {
public:
    static constexpr float kBossReach = 1.5f;      // a boss is hit within this many ranges
    static constexpr int kBurnTicks = 15;          // one flamethrower burn
    static constexpr float kBurnTickSeconds = 0.25f;
    static constexpr float kGroupSpacing = 0.9f;   // between the zombies of a typical group
    static constexpr float kShotDistance = 8.0f;   // from the soldier to a typical target

    // What one shot of a weapon at one level does.
    struct Shot {
        float damage = 0;
        float range = 0;
        float spread = 0;          // radius of the landing disc around the aim
        float shotsPerSecond = 0;  // held fire, magazine reloads included
        bool burn = false;         // the flamethrower
        float flight = 0;          // seconds a shot flies to a typical target
    };
    // A zombie as a shot sees it.
    struct Target {
        Vec2 pos{};
        float hp = 0;  // what is left of it
        bool boss = false;
    };
    // Zombies of `hp` points make up `share` of a level's zombies.
    struct Toughness {
        float hp = 0;
        float share = 0;
    };

    // World units per second of the weapon's shot; 0 for one that strikes at once.
    static float ShotSpeed(WEAPON _weapon);
    // `gun` at `level` with the upgrades now active.
    static Shot Of(const GunData& _gun, ITEM_LEVEL _level);
    // Share of the landing disc of radius `spread` around `aim` that lies within `reach` of
    // `target`: the chance that a shot aimed there hits it.
    static float HitShare(Vec2 _aim, Vec2 _target, float _reach, float _spread);
    // Seconds of held fire that a zombie of `hp` takes to die when `hitsPerSecond` shots land
    // on it; 0 for a shot that can never kill it.
    static float KillSeconds(const Shot& _shot, float _hp, float _hitsPerSecond);
    // Points killed per second of held fire at `aim`, over the targets.
    static float PerSecond(const Shot& _shot, Vec2 _aim, std::span<const Target> _targets);
    // Points killed per second on a typical group of the mix: the zombie aimed at and two
    // neighbours, kGroupSpacing and twice that away (a wide shot hurts them all).
    static float OnGroup(const Shot& _shot, std::span<const Toughness> _mix);
    // Points killed per round fired on that group.
    static float PerRound(const Shot& _shot, std::span<const Toughness> _mix);

private:
    // Points per second on zombies of the mix that `hitsPerSecond` shots land on.
    static float OnMix(const Shot& _shot, std::span<const Toughness> _mix, float _hitsPerSecond);
};

}  // namespace lb
