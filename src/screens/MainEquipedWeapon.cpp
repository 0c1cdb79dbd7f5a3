/*
 * Puts weapons into the slots and announces them, with a slot counting as free while its _gundata
 * is null.
 */
#include "screens/MainEquipedWeapon.h"

#include "core/TheEventManager.h"
#include "screens/ScreenHelpers.h"
#include "screens/SubWeapon.h"

namespace lb {

void MainEquipedWeapon::AddEquipedWeapon(GunData* gundata) {
    if (!gundata || GetSubWeapon(gundata)) return;
    screens::PlaySound(SOUND::ui_equiped);
    for (SubWeapon* slot : LIST_BUTTON_WEAPON_EQUITPED)
        if (slot && !slot->_gundata) {
            slot->Init(gundata);
            // Raised after the slot's Init and only when a slot was found; a weapon already placed
            // raises nothing.
            TheEventManager::Weapon_OnAddToEquipedWeaponList(gundata);
            return;
        }
}

SubWeapon* MainEquipedWeapon::GetSubWeapon(const GunData* _gun) const {
    if (!_gun) return nullptr;
    for (SubWeapon* slot : LIST_BUTTON_WEAPON_EQUITPED)
        if (slot && slot->_gundata == _gun) return slot;
    return nullptr;
}

}  // namespace lb
