#pragma once
// The equipped-weapon slots of the armory. Slots fill first-free; the equipped list keeps the
// order in which weapons were equipped.
#include <vector>

#include "platform/Component.h"

namespace lb {

class GunData;
class SubWeapon;

class MainEquipedWeapon : public Component {
public:
    std::vector<SubWeapon*> LIST_BUTTON_WEAPON_EQUITPED;  // screen order

    // Puts the weapon into the first free slot and announces it; nothing when a slot already
    // holds it or none is free.
    void AddEquipedWeapon(GunData* gundata);
    SubWeapon* GetSubWeapon(const GunData* _gun) const;
};

}  // namespace lb
