/*
 * Paints one weapon row and carries out its equip and unlock actions. Init binds the row to a
 * GunData and redraws it, and clicks, UnlockNow and event handlers return early until a gun is
 * bound. Equipping goes round through an event: the click passes the gun to the equipped board,
 * and the add handler then sets the flag, updates the weapon manager's list and redraws. Removal
 * is handled the same way by its own event.
 */
#include "screens/TrackWeapon.h"

#include "core/TheEventManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "progress/GunData.h"
#include "progress/TheWeaponManager.h"
#include "screens/MainCode_Weapon.h"
#include "screens/MainEquipedWeapon.h"
#include "screens/MainPanelWeapon.h"
#include "screens/ScreenHelpers.h"
#include "screens/ServiceHooks.h"

namespace lb {

namespace {

MainPanelWeapon* Panel() { return MainCode_Weapon::Instance ? MainCode_Weapon::Instance->m_MainPanelWeapon : nullptr; }

}  // namespace

void TrackWeapon::Awake() {
    if (buThis) buThis->onClick.AddListener([this] { SetButton(buThis); });
    if (buEquip) buEquip->onClick.AddListener([this] { SetButton(buEquip); });
}

void TrackWeapon::OnEnable() {
    TheEventManager::OnAddToEquipedWeaponList.Add(this, &TrackWeapon::HandleAddToEquipedWeaponList);
    TheEventManager::OnRemoveFromEquipedWeaponList.Add(this, &TrackWeapon::HandleRemoveFromListEquipedList);
}

void TrackWeapon::OnDisable() {
    TheEventManager::OnAddToEquipedWeaponList.Remove(this, &TrackWeapon::HandleAddToEquipedWeaponList);
    TheEventManager::OnRemoveFromEquipedWeaponList.Remove(this, &TrackWeapon::HandleRemoveFromListEquipedList);
}

void TrackWeapon::Init(GunData* _gundata) {
    // Refused before GUN_DATA changes, so a stored gun had its DATA() when it was bound and the
    // later reads of bEquiped rely on that.
    if (!_gundata || !_gundata->DATA()) return;
    GUN_DATA = _gundata;
    // Has to precede bUNLOCKED(), otherwise a gun unlocked by this check would still be drawn
    // locked.
    GUN_DATA->CheckUnlockWithLevel();
    screens::SetText(txtName, GUN_DATA->strNAME);
    // Start from the gray face, so a row that showed an equipped gun does not keep that look; the
    // last step puts the equipped face back where it applies.
    if (buEquip)
        if (Image* face = screens::ImageOf(buEquip)) face->sprite = sprButtonGray;
    const bool unlocked = GUN_DATA->bUNLOCKED();
    // The lock is hidden by making its image transparent; its object stays active.
    if (imaLock) imaLock->color = unlocked ? screens::kTransparentWhite : Color::White();
    if (imaIcon) imaIcon->sprite = screens::SpriteOf(unlocked ? GUN_DATA->sprIcon : GUN_DATA->sprIcon_gray);
    screens::SetShown(buEquip, unlocked);
    if (GUN_DATA->DATA()->bEquiped && buEquip)
        if (Image* face = screens::ImageOf(buEquip)) face->sprite = sprButtonEquiped;
}

void TrackWeapon::SetButton(Button* _bu) {
    if (!ServiceHooks::TutorialAllows() || !GUN_DATA) return;
    MainPanelWeapon* panel = Panel();
    if (_bu == buThis) {
        screens::PlaySound(SOUND::ui_wood_board);
        if (panel) panel->ShowTrack(this);
    } else if (_bu == buEquip) {
        if (panel) panel->ShowTrack(this);
        screens::PlaySound(SOUND::ui_cannot);
        // bEquiped is left alone here, because HandleAddToEquipedWeaponList sets it when the add
        // event names this gun. A gun already equipped is not added again.
        if (!GUN_DATA->DATA()->bEquiped && MainCode_Weapon::Instance && MainCode_Weapon::Instance->m_mainEquitpedWeapon)
            MainCode_Weapon::Instance->m_mainEquitpedWeapon->AddEquipedWeapon(GUN_DATA);
    }
}

void TrackWeapon::UnlockNow() {
    if (!GUN_DATA) return;
    // At a price of 100, 99 gems show the note and 100 reach PayGems, which can still refuse and
    // leave the gun locked.
    if (screens::Gems() < GUN_DATA->iPriceToUnlock) {
        screens::PlaySound(SOUND::ui_click_next);
        screens::ShowNote("no_gem");
    } else if (screens::PayGems(GUN_DATA->iPriceToUnlock)) {
        GUN_DATA->bUNLOCKED(true);  // shows its unlock reward
        // Saved once the weapon is owned: a save between paying and unlocking would keep the
        // payment without the weapon if the game ended there.
        screens::SaveRecord();
        screens::PlaySound(SOUND::ui_purchase);
    }
    // Runs on every outcome, too few gems included; the row is redrawn before the panel is given
    // it.
    Init(GUN_DATA);
    if (MainPanelWeapon* panel = Panel()) panel->ShowTrack(this);
}

void TrackWeapon::HandleAddToEquipedWeaponList(GunData* _gun) {
    if (!GUN_DATA || _gun != GUN_DATA) return;
    GUN_DATA->DATA()->bEquiped = true;
    if (TheWeaponManager::Instance) TheWeaponManager::Instance->AddToEquipedList(GUN_DATA);
    Init(GUN_DATA);
}

void TrackWeapon::HandleRemoveFromListEquipedList(GunData* _gun) {
    if (!GUN_DATA || _gun != GUN_DATA) return;
    // The list is changed while bEquiped is still true. The add handler sets the flag first and
    // lists the gun second, so the manager sees a set flag in both calls.
    if (TheWeaponManager::Instance) TheWeaponManager::Instance->RemoveFromEquipedList(GUN_DATA);
    GUN_DATA->DATA()->bEquiped = false;
    Init(GUN_DATA);
}

}  // namespace lb
