#pragma once
// One weapon row of the armory list: icon, name, lock mark and equip button. It follows the
// equip and unequip events of its own weapon.
#include "platform/Component.h"

namespace lb {

class Button;
class GunData;
class Image;
class Sprite;
class Text;

class TrackWeapon : public Component {
public:
    // ---- set in the template -------------------------------------------------------------------
    Button* buThis = nullptr;
    Button* buEquip = nullptr;
    const Sprite* sprButtonGray = nullptr;
    const Sprite* sprButtonEquiped = nullptr;
    Text* txtName = nullptr;
    Image* imaIcon = nullptr;
    Image* imaLock = nullptr;

    // ---- state ---------------------------------------------------------------------------------
    GunData* GUN_DATA = nullptr;

    // Shows the weapon (unlocking it first when enough levels are won).
    void Init(GunData* _gundata);
    // The row and equip buttons (gated).
    void SetButton(Button* _bu);
    // Pays for the weapon with gems and unlocks it.
    void UnlockNow();

    void HandleAddToEquipedWeaponList(GunData* _gun);
    void HandleRemoveFromListEquipedList(GunData* _gun);

protected:
    // When created: wires its two buttons.
    void Awake() override;
    // While enabled it listens to the equip events.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lb
