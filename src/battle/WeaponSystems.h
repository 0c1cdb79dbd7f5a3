#pragma once
// The battle loadout: one weapon hand per equipped weapon, and the switch between them.
// Owned by the soldier as WEAPON_MANAGER.
#include <vector>

#include "core/TheEnumManager.h"

namespace lb {

class GameObject;
class GunData;
class HandOfWeapon;

class WeaponSystems {
public:
    struct Weapon {
        GunData* GUN_DATA = nullptr;
        GameObject* objHandWeapon = nullptr;
        // Creates the hand from the weapon's template, inactive, and hands it to the soldier.
        void Init(GunData* _gundata);
    };

    GunData* CURRENT_GUN_DATA = nullptr;
    HandOfWeapon* CURRENT_WEAPON = nullptr;
    std::vector<Weapon> LIST_WEAPON;

    void Init(const std::vector<GunData*>& _list);
    // Activates the hand of `_weapon` (deactivating the others) and copies its shot parameters.
    void ChooseWeapon(WEAPON _weapon);
};

}  // namespace lb
