#pragma once
// One slot of the battle's weapon bar: shows an equipped weapon's icon and ammunition and
// selects the weapon when pressed (or its number key is: see MainCode_Gameplay::HandleKeys).
#include "core/TheEnumManager.h"
#include "platform/Component.h"

namespace lb {

class Button;
class GunData;
class Image;
class Sprite;
class Text;

class ButtonChooseWeapon : public Component {
public:
    GunData* GUN_DATA = nullptr;
    Transform* m_tranform = nullptr;
    Button* buChoose = nullptr;
    Text* txtAmmo = nullptr;     // its second child
    Image* imaIcon = nullptr;    // its first child
    int iIndexOfWeapon = 0;      // position in the equipped list, set by the builder
    // The slot's face: a gold rim marks the weapon in hand (optional, set by the builder).
    Image* imaFace = nullptr;
    const Sprite* sprFace = nullptr;
    const Sprite* sprFaceSelected = nullptr;

    static constexpr float kFirstChooseDelay = 0.2f;
    static constexpr float kUnselectedScale = 0.9f;

    void Choose();
    // Its number key (1 for the first slot): chooses the weapon whichever page of the strip shows.
    void ChooseByKey();
    void HandleWeaponShot(GunData* _gun);
    void HandleChangedWeapon(GunData* _gun);

protected:
    // On every activation: listens to shots and weapon changes.
    void OnEnable() override;
    // Before the first frame: takes its weapon, or hides itself when the slot is empty.
    void Start() override;
    // On deactivation: stops listening.
    void OnDisable() override;

private:
    void ShowAmmo();
};

}  // namespace lb
