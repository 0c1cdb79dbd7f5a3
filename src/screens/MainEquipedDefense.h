#pragma once
// The equipped-defense slots of the armory, filled first-free.
#include <vector>

#include "platform/Component.h"

namespace lb {

class DefenseData;
class Sprite;
class SubDefense;

class MainEquipedDefense : public Component {
public:
    const Sprite* sprEmpty = nullptr;  // face of an empty slot
    std::vector<SubDefense*> LIST_BUTTON_DEFENSE_EQUITPED;  // screen order

    // The first free slot takes the defense; nothing when a slot holds it or none is free.
    void AddEquipedDefense(DefenseData* _defense);
    SubDefense* GetSubWeapon(const DefenseData* _defense) const;
};

}  // namespace lb
