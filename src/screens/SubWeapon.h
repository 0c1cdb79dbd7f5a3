#pragma once
// One equipped-weapon slot: the weapon's icon, its ammunition and a remove mark. The slot
// button has child images "Icon" and "Close".
#include "platform/Component.h"

namespace lb {

class Button;
class GunData;
class Text;

class SubWeapon : public Component {
public:
    GunData* _gundata = nullptr;  // none while empty
    Button* _button = nullptr;
    Text* txtAmmo = nullptr;

    void Init(GunData* _gun);
    // Empties the slot (gated); the default weapon stays.
    void Remove();
    // The ammunition text: the count, empty for the default weapon or an empty slot.
    void ShowAmmo();
};

}  // namespace lb
