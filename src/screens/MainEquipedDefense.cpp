/*
 * Places defenses into the scene's slots, using the slot's own _data pointer as the record of what
 * is taken, so no second list has to be kept in step.
 */
#include "screens/MainEquipedDefense.h"

#include "screens/SubDefense.h"

namespace lb {

void MainEquipedDefense::AddEquipedDefense(DefenseData* _defense) {
    if (!_defense || GetSubWeapon(_defense)) return;
    for (SubDefense* slot : LIST_BUTTON_DEFENSE_EQUITPED)
        if (slot && !slot->_data) {
            slot->Init(_defense);
            return;
        }
}

SubDefense* MainEquipedDefense::GetSubWeapon(const DefenseData* _defense) const {
    if (!_defense) return nullptr;
    for (SubDefense* slot : LIST_BUTTON_DEFENSE_EQUITPED)
        if (slot && slot->_data == _defense) return slot;
    return nullptr;
}

}  // namespace lb
