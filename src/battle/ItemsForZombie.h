#pragma once
// The sprite of every zombie hat, hand weapon and shield kind, authored once in the battle
// scene (held by TheSpriteManager).
#include <vector>

#include "core/TheEnumManager.h"

namespace lb {

class Sprite;

struct HatItemForZombie {
    HAT_OF_ZOMBIE eHat = HAT_OF_ZOMBIE::NO_HAT;
    const Sprite* sprSprite = nullptr;
};

struct WeaponItemForZombie {
    WEAPON_OF_ZOMBIE eWeapon = WEAPON_OF_ZOMBIE::NO_WEAPON;
    const Sprite* sprSprite = nullptr;
};

struct ShieldItemForZombie {
    SHIELD_OF_ZOMBIE eShield = SHIELD_OF_ZOMBIE::NO_SHIELD;
    const Sprite* sprSprite = nullptr;
};

class ItemsForZombie {
public:
    std::vector<HatItemForZombie> LIST_HAT_FOR_ZOMBIE;
    std::vector<WeaponItemForZombie> LIST_WEAPON_FOR_ZOMBIE;
    std::vector<ShieldItemForZombie> LIST_SHIELD_FOR_ZOMBIE;

    // First entry of that kind, or nullptr.
    const HatItemForZombie* GetHat(HAT_OF_ZOMBIE _hat) const;
    const WeaponItemForZombie* GetWeapon(WEAPON_OF_ZOMBIE _weapon) const;
    const ShieldItemForZombie* GetShield(SHIELD_OF_ZOMBIE _shield) const;

    // Every kind with its sprite from the `equipment` atlas ("equipment/<member>").
    static ItemsForZombie FromAtlas();
};

}  // namespace lb
