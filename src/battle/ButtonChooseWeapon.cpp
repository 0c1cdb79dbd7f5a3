/*
 * Ties one weapon slot to the equipped list and keeps its ammunition text and highlight up to date
 * through events. Start binds the weapon, fills in missing child references and adds the click
 * listener; OnEnable and OnDisable pair the subscriptions. A press only asks the soldier's weapon
 * manager for the weapon. The highlight follows later, when OnChangedWeapon reaches
 * HandleChangedWeapon.
 */
#include "battle/ButtonChooseWeapon.h"

#include <string>

#include "battle/HandOfWeapon.h"
#include "battle/Soldier.h"
#include "core/TheEventManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "progress/GunData.h"
#include "progress/TheWeaponManager.h"

namespace lb {

void ButtonChooseWeapon::OnEnable() {
    TheEventManager::OnWeaponShot.Add(this, &ButtonChooseWeapon::HandleWeaponShot);
    TheEventManager::OnChangedWeapon.Add(this, &ButtonChooseWeapon::HandleChangedWeapon);
    // Back from a hidden panel: catch up with the shots and the choice made meanwhile.
    if (GUN_DATA) {
        // GUN_DATA is still null on the first activation, because Start fills it in; this part
        // matters from the second one on.
        ShowAmmo();
        const Soldier* s = Soldier::Instance;
        if (s && s->WEAPON_MANAGER.CURRENT_GUN_DATA) HandleChangedWeapon(s->WEAPON_MANAGER.CURRENT_GUN_DATA);
    }
}

// The first slot's pending choice is kept: hiding the panel must not leave the soldier unarmed.
void ButtonChooseWeapon::OnDisable() {
    TheEventManager::OnWeaponShot.Remove(this, &ButtonChooseWeapon::HandleWeaponShot);
    TheEventManager::OnChangedWeapon.Remove(this, &ButtonChooseWeapon::HandleChangedWeapon);
}

void ButtonChooseWeapon::Start() {
    m_tranform = transform();
    const TheWeaponManager* wm = TheWeaponManager::Instance;
    const int count = wm ? static_cast<int>(wm->LIST_EQUIPED_WEAPON.size()) : 0;
    // With three weapons equipped, slots 0 to 2 stay and slot 3 hides, its GUN_DATA left null so
    // that ChooseByKey ignores it.
    if (iIndexOfWeapon < 0 || iIndexOfWeapon >= count) {
        gameObject->SetActive(false);
        return;
    }
    GUN_DATA = wm->LIST_EQUIPED_WEAPON[static_cast<size_t>(iIndexOfWeapon)];
    if (!buChoose) buChoose = gameObject->GetComponent<Button>();
    if (buChoose) buChoose->onClick.AddListener([this] { Choose(); });
    // References set beforehand win; the child order, icon first and text second, matters only
    // when they are missing.
    if (!imaIcon && m_tranform->childCount() > 0) imaIcon = m_tranform->GetChild(0)->gameObject->GetComponent<Image>();
    if (!txtAmmo && m_tranform->childCount() > 1) txtAmmo = m_tranform->GetChild(1)->gameObject->GetComponent<Text>();
    ShowAmmo();
    if (imaIcon) imaIcon->sprite = Resources::Load<Sprite>(GUN_DATA->sprIcon);
    // The first slot arms the soldier at battle start, after a short delay.
    if (iIndexOfWeapon == 0) Invoke(&ButtonChooseWeapon::Choose, kFirstChooseDelay);
}

void ButtonChooseWeapon::ChooseByKey() {
    // The key stands for the button, hidden page or not; a slot that is not in use stays still.
    if (GUN_DATA && buChoose && buChoose->interactable()) Choose();
}

void ButtonChooseWeapon::Choose() {
    HandOfWeapon::PlaySfx(SOUND::ui_click_next);
    Soldier* s = Soldier::Instance;
    if (s && GUN_DATA && GUN_DATA->DATA()) s->WEAPON_MANAGER.ChooseWeapon(GUN_DATA->DATA()->eWeapon);
}

void ButtonChooseWeapon::HandleWeaponShot(GunData* _gun) {
    if (!_gun || !GUN_DATA || !_gun->DATA() || !GUN_DATA->DATA()) return;
    // Matches by weapon kind, whereas HandleChangedWeapon compares the GunData pointers
    // themselves.
    if (_gun->DATA()->eWeapon == GUN_DATA->DATA()->eWeapon) ShowAmmo();
}

void ButtonChooseWeapon::HandleChangedWeapon(GunData* _gun) {
    // A null gun counts as not selected, so it shrinks the slot to 0.9.
    const bool selected = _gun && _gun == GUN_DATA;
    const float s = selected ? 1.0f : kUnselectedScale;
    transform()->localScale = Vec3{s, s, s};
    if (imaFace && sprFace && sprFaceSelected) imaFace->sprite = selected ? sprFaceSelected : sprFace;
}

void ButtonChooseWeapon::ShowAmmo() {
    if (!txtAmmo || !GUN_DATA || !GUN_DATA->DATA()) return;
    const WeData* d = GUN_DATA->DATA();
    // The default gun shows no number at all.
    const std::string value = d->bIsDefaultGun ? std::string() : std::to_string(d->iCurrentAmmo);
    if (txtAmmo->text != value) txtAmmo->text = value;
}

}  // namespace lb
