#pragma once
// How much of a weapon's damage lands. A shot lands somewhere in a disc of `kAimSpread` around
// the aim (the bazooka's rocket exactly where aimed) and hurts every zombie within its range of
// the landing point (a boss within 1.5 times the range); a flamethrower's damage is a burn of 15
// ticks over 3.75 s that a burning zombie does not take again. So a short-ranged gun loses most
// of its shots to the spread, and a wide one hurts the zombies around its target too. The bot
// holds the weapon that lands the most on the field; the campaign's reference player builds on
// the one that lands the most on a typical group.
#include <span>

#include "core/TheEnumManager.h"
#include "platform/Math.h"

namespace lb {

class GunData;

class LandedDamage {
public:
    static constexpr float kBossReach = 1.5f;     // a boss is hit within this many ranges
    static constexpr float kBurnSeconds = 3.75f;  // one flamethrower burn
    static constexpr float kGroupSpacing = 0.8f;  // between zombies of a typical group

    // What one shot of a weapon at one level does.
    struct Shot {
        float damage = 0;
        float range = 0;
        float spread = 0;          // radius of the landing disc around the aim
        float shotsPerSecond = 0;  // held fire, magazine reloads included
        bool burn = false;         // the flamethrower: a burning zombie takes no second burn
    };
    // A zombie as a shot sees it.
    struct Target {
        Vec2 pos{};
        float hp = 0;  // what is left of it: damage beyond this is wasted
        bool boss = false;
    };

    // `gun` at `level` with the upgrades now active.
    static Shot Of(const GunData& _gun, ITEM_LEVEL _level);
    // Share of the landing disc of radius `spread` around `aim` that lies within `reach` of
    // `target`: the chance that a shot aimed there hits it.
    static float HitShare(Vec2 _aim, Vec2 _target, float _reach, float _spread);
    // Zombies of `hp` points make up `share` of a level's zombies.
    struct Toughness {
        float hp = 0;
        float share = 0;
    };

    // Damage landed per second of held fire at `aim` on the targets.
    static float PerSecond(const Shot& _shot, Vec2 _aim, std::span<const Target> _targets);
    // What a hit of `damage` does towards kills over the mix: a zombie of h points takes
    // ceil(h / damage) hits, so each of them counts h / ceil(h / damage).
    static float TowardsKills(float _damage, std::span<const Toughness> _mix);
    // Damage towards kills per second on a typical group: three zombies of the mix spaced
    // kGroupSpacing apart, aimed at the first.
    static float OnGroup(const Shot& _shot, std::span<const Toughness> _mix);
    // The same per round fired.
    static float PerRound(const Shot& _shot, std::span<const Toughness> _mix);
};

}  // namespace lb
