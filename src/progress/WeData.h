#pragma once
// The player's state of one weapon, as kept in the player record and the save file. A bound
// GunData points at this very entry, so changes through the definition are changes of the record.
#include "core/TheEnumManager.h"

namespace lb {

struct WeData {
    WEAPON eWeapon = WEAPON::colt_python;    // key
    ITEM_LEVEL eLevel = ITEM_LEVEL::level_1;
    bool bUnlocked = false;
    bool bEquiped = false;                   // in the list taken into battle
    int iCurrentAmmo = 0;                    // rounds owned, magazine included
    int iCurrentAmmoInMagazin = 0;           // stored only; the battle keeps its own count
    bool bIsDefaultGun = false;              // the starting weapon: never unequipped, no ammo sold

    bool operator==(const WeData&) const = default;
};

}  // namespace lb
