/*
 * Paints one defense row and carries out its equip and unlock actions. Init stores the DefenseData
 * it is given and draws the row from it; clicks, UnlockNow and the two event handlers do nothing
 * until that has happened once. A click on equip marks the defense equipped and hands it to the
 * equipped board, while the add and remove events set the flag and redraw the row that shows that
 * defense.
 */
#include "screens/TrackDefense.h"

#include "core/TheEventManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "progress/DefenseData.h"
#include "screens/MainCode_Weapon.h"
#include "screens/MainEquipedDefense.h"
#include "screens/MainPanelDefense.h"
#include "screens/ScreenHelpers.h"
#include "screens/ServiceHooks.h"

namespace lb {

namespace {

MainPanelDefense* Panel() {
    return MainCode_Weapon::Instance ? MainCode_Weapon::Instance->m_MainPanelDefense : nullptr;
}

}  // namespace

void TrackDefense::Awake() {
    if (buThis) buThis->onClick.AddListener([this] { SetButton(buThis); });
    if (buEquip) buEquip->onClick.AddListener([this] { SetButton(buEquip); });
}

void TrackDefense::OnEnable() {
    // The row hears these events only between OnEnable and OnDisable, and enabling alone does not
    // redraw it. Init has to run again to show a change made in between.
    TheEventManager::OnAddToEquipedDefenseList.Add(this, &TrackDefense::HandleAddToEquipedDefense);
    TheEventManager::OnRemoveToEquipedDefenseList.Add(this, &TrackDefense::HandleRemoveToEquipedDefense);
}

void TrackDefense::OnDisable() {
    TheEventManager::OnAddToEquipedDefenseList.Remove(this, &TrackDefense::HandleAddToEquipedDefense);
    TheEventManager::OnRemoveToEquipedDefenseList.Remove(this, &TrackDefense::HandleRemoveToEquipedDefense);
}

void TrackDefense::Init(DefenseData* _defenseData) {
    // A record without DATA() is turned away before it is stored, so the row keeps its old content
    // and the methods below can read DATA()->bEquiped after testing DEFENSE_DATA alone.
    if (!_defenseData || !_defenseData->DATA()) return;
    DEFENSE_DATA = _defenseData;
    // Must come before bUNLOCKED() is read, so that an unlock made here already shows in this
    // pass.
    DEFENSE_DATA->CheckUnlockWithLevel();
    screens::SetText(txtName, DEFENSE_DATA->strName);
    if (imaIcon) imaIcon->sprite = screens::SpriteOf(DEFENSE_DATA->sprIcon);
    const bool unlocked = DEFENSE_DATA->bUNLOCKED();
    if (imaLock) imaLock->SetActive(!unlocked);
    screens::SetShown(buEquip, unlocked);
    if (Image* face = screens::ImageOf(buEquip))
        face->sprite = DEFENSE_DATA->DATA()->bEquiped ? sprButtonEquiped : sprButtonGray;
}

void TrackDefense::SetButton(Button* _bu) {
    if (!ServiceHooks::TutorialAllows() || !DEFENSE_DATA) return;
    MainPanelDefense* panel = Panel();
    if (_bu == buThis) {
        screens::PlaySound(SOUND::ui_wood_board);
        if (panel) panel->ShowTrack(this);
    } else if (_bu == buEquip) {
        if (panel) panel->ShowTrack(this);
        // An equipped defense gets the sound alone; it is not handed to the board a second time.
        if (DEFENSE_DATA->DATA()->bEquiped) {
            screens::PlaySound(SOUND::ui_equiped);
            return;
        }
        // Set before AddEquipedDefense, so whatever that call triggers already finds the defense
        // equipped.
        DEFENSE_DATA->DATA()->bEquiped = true;
        screens::PlaySound(SOUND::ui_equiped);
        if (Image* face = screens::ImageOf(buEquip)) face->sprite = sprButtonEquiped;
        if (MainCode_Weapon::Instance && MainCode_Weapon::Instance->m_mainEquitpedDefense)
            MainCode_Weapon::Instance->m_mainEquitpedDefense->AddEquipedDefense(DEFENSE_DATA);
    }
}

void TrackDefense::UnlockNow() {
    if (!DEFENSE_DATA) return;
    // With a price of 50, 49 gems bring up the note and 50 go on to PayGems. If PayGems refuses,
    // nothing is unlocked or saved.
    if (screens::Gems() < DEFENSE_DATA->iPriteToUnlock) {
        screens::PlaySound(SOUND::ui_click_next);
        screens::ShowNote("no_gem");
    } else if (screens::PayGems(DEFENSE_DATA->iPriteToUnlock)) {
        DEFENSE_DATA->bUNLOCKED(true);  // shows its unlock reward once
        // Saved once it is owned, never with the payment alone.
        screens::SaveRecord();
        if (MainPanelDefense* panel = Panel()) panel->ShowTrack(this);
        screens::PlaySound(SOUND::ui_purchase);
    }
    Init(DEFENSE_DATA);
}

void TrackDefense::HandleAddToEquipedDefense(DefenseData* _defense) {
    // Each enabled row receives the event for every defense, so the pointer picks out the row
    // concerned.
    if (!DEFENSE_DATA || _defense != DEFENSE_DATA) return;
    DEFENSE_DATA->DATA()->bEquiped = true;
    Init(DEFENSE_DATA);
}

void TrackDefense::HandleRemoveToEquipedDefense(DefenseData* _defense) {
    if (!DEFENSE_DATA || _defense != DEFENSE_DATA) return;
    DEFENSE_DATA->DATA()->bEquiped = false;
    Init(DEFENSE_DATA);
}

}  // namespace lb
