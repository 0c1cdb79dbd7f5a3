#pragma once
// One equipped-defense slot; the slot button has child images "Icon" and "Close".
#include "platform/Component.h"

namespace lb {

class Button;
class DefenseData;
class MainEquipedDefense;

class SubDefense : public Component {
public:
    DefenseData* _data = nullptr;  // none while empty
    Button* _button = nullptr;
    MainEquipedDefense* owner = nullptr;  // holds the empty face

    void Init(DefenseData* _defense);
    // Empties the slot; the starting defense stays.
    void Remove();
};

}  // namespace lb
