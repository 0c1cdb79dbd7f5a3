#pragma once
// One defense row of the armory: icon, name, lock mark and equip button. It follows the equip
// events of its own defense.
#include "platform/Component.h"

namespace lb {

class Button;
class DefenseData;
class GameObject;
class Image;
class Sprite;
class Text;

class TrackDefense : public Component {
public:
    // ---- set in the template -------------------------------------------------------------------
    Image* imaIcon = nullptr;
    Text* txtName = nullptr;
    Button* buEquip = nullptr;
    Button* buThis = nullptr;
    GameObject* imaLock = nullptr;  // the lock mark object
    const Sprite* sprButtonGray = nullptr;
    const Sprite* sprButtonEquiped = nullptr;

    // ---- state ---------------------------------------------------------------------------------
    DefenseData* DEFENSE_DATA = nullptr;

    void Init(DefenseData* _defenseData);
    void SetButton(Button* _bu);  // gated
    void UnlockNow();

    void HandleAddToEquipedDefense(DefenseData* _defense);
    void HandleRemoveToEquipedDefense(DefenseData* _defense);

protected:
    // When created: wires its two buttons.
    void Awake() override;
    // While enabled it listens to the equip events.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lb
