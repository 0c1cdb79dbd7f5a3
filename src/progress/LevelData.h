#pragma once
// Definition of one level: its backdrop, how many waves it has, which zombie kinds may come
// (with their equipment chances), its boss and how often a zombie is enraged. The waves
// themselves are built from these when the level starts.
#include <string>
#include <vector>

#include "core/TheEnumManager.h"

namespace lb {

class LevelData {
public:
    // One kind that may appear in the level, with the equipment it may wear.
    struct Zombie {
        lb::ZOMBIE ZOMBIE = lb::ZOMBIE::zombie_1;
        HAT_OF_ZOMBIE eHat = HAT_OF_ZOMBIE::NO_HAT;
        float fPercent_HasHat = 0.0f;       // 0..1
        WEAPON_OF_ZOMBIE eWeapon = WEAPON_OF_ZOMBIE::NO_WEAPON;
        float fPercent_HasWeapon = 0.0f;    // 0..1
        SHIELD_OF_ZOMBIE eShield = SHIELD_OF_ZOMBIE::NO_SHIELD;
        float fPercent_HasShield = 0.0f;    // 0..1
        float _randomValue = 0.0f;          // last draw of an equipment test; not authored

        // Whether a spawn wears the item: never for the empty member, always for a chance of
        // exactly 1 (without a draw), otherwise when a 0..1 draw (kept in _randomValue) is <= the chance.
        bool IsHat();
        bool IsWeapon();
        bool IsShield();

        // Same kind and the same equipment chances (the draw is not compared).
        bool SameConfig(const Zombie& other) const;

    private:
        bool Test(bool _empty, float _percent);
    };

    std::string sprBackgroundFrame;        // sprite drawn over the battlefield
    std::string sprBackground;             // battlefield sprite
    int iTotalWave = 0;
    std::string prefabBoss;                // boss body template; empty: the level has no boss
    std::vector<Zombie> LIST_ZOMBIE_IN_LEVEL;
    float iConfigSpecialStatus = 0.0f;     // percent; a spawn is enraged when a 0..99 draw is <= this

    // The first record of that kind, or none.
    const Zombie* GetZombie(ZOMBIE _zombie) const;
    Zombie* GetZombie(ZOMBIE _zombie);
};

}  // namespace lb
