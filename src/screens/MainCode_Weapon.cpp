/*
 * Prepares the weapon screen, then guards the way into the fight. Start initialises the tabs, the
 * three panels and the equipped slots in that order, and Update keeps the tabs and scrolling in
 * step with the weapon tutorial. The start button first checks the equipped weapons for ammo and
 * may hold the player back once with a note. The record is saved when the component is disabled.
 */
#include "screens/MainCode_Weapon.h"

#include "framework/TheUiManager.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "progress/GunData.h"
#include "progress/TheWeaponManager.h"
#include "screens/MainEquipedDefense.h"
#include "screens/MainEquipedWeapon.h"
#include "screens/MainPanelDefense.h"
#include "screens/MainPanelSupport.h"
#include "screens/MainPanelWeapon.h"
#include "screens/Note.h"
#include "screens/ScreenCalls.h"
#include "screens/ScreenHelpers.h"
#include "screens/ServiceHooks.h"

namespace lb {

void MainCode_Weapon::Awake() {
    if (!Instance) Instance = this;
    if (TheUiManager::Instance) TheUiManager::Instance->SetCameraForPopupCanvas(Camera::main());
}

void MainCode_Weapon::Start() {
    Init_PanelManager();
    if (buBack) buBack->onClick.AddListener([this] { SetButton(buBack); });
    if (buStart) buStart->onClick.AddListener([this] { SetButton(buStart); });
    if (m_MainPanelWeapon) m_MainPanelWeapon->Init();
    if (m_MainPanelDefense) m_MainPanelDefense->Init();
    if (m_MainPanelSupport) m_MainPanelSupport->Init();
    SetupEquipList();
    HoldForTutorial();  // after the rows, whose unlock reward may have started the tutorial
}

void MainCode_Weapon::Update(float /*dt*/) { HoldForTutorial(); }

void MainCode_Weapon::OnDisable() { screens::SaveRecord(); }

void MainCode_Weapon::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Levels index the list from 0, so three sprites cover levels 0 to 2. Anything outside gives null,
// which callers must be ready for.
const Sprite* MainCode_Weapon::LevelBadge(int _level) const {
    if (_level < 0 || _level >= static_cast<int>(LIST_STAR_SPRITE_FOR_WEAPON_LEVEL.size())) return nullptr;
    return LIST_STAR_SPRITE_FOR_WEAPON_LEVEL[static_cast<size_t>(_level)];
}

void MainCode_Weapon::Init_PanelManager() {
    for (PanelManager& tab : LIST_PANEL_MANAGER) tab.Init(this);
    // Opens on the first tab, but only after every tab has had its Init.
    if (!LIST_PANEL_MANAGER.empty()) LIST_PANEL_MANAGER[0].ButtonThis();
}

void MainCode_Weapon::HoldForTutorial() {
    const bool hold = ServiceHooks::TutorialRunning("weapon");
    // This runs every frame, so the buttons and the scroll are touched only when the tutorial
    // starts or ends.
    if (hold == bHeldForTutorial) return;
    bHeldForTutorial = hold;
    // Starts at 1 so that the first tab stays usable: with three tabs, 1 and 2 are blocked while
    // the tutorial runs.
    for (size_t i = 1; i < LIST_PANEL_MANAGER.size(); ++i)
        if (LIST_PANEL_MANAGER[i].buPanel) LIST_PANEL_MANAGER[i].buPanel->SetInteractable(!hold);
    if (m_MainPanelWeapon) m_MainPanelWeapon->UnlockScrollRect(!hold);
}

void MainCode_Weapon::SetupEquipList() {
    TheWeaponManager* wm = TheWeaponManager::Instance;
    if (!wm) return;
    if (m_mainEquitpedWeapon) {
        // A copy: adding posts events whose handlers may append to the list.
        const std::vector<GunData*> equipped = wm->LIST_EQUIPED_WEAPON;
        for (GunData* gun : equipped) m_mainEquitpedWeapon->AddEquipedWeapon(gun);
    }
    // Defenses have no separate equipped list, so the whole list is filtered by bEquiped. The list
    // keeps ownership; the slot is handed a plain pointer.
    if (m_mainEquitpedDefense)
        for (const auto& def : wm->LIST_DEFENSE)
            if (def->DATA() && def->DATA()->bEquiped) m_mainEquitpedDefense->AddEquipedDefense(def.get());
}

// Gives the first equipped weapon without ammo in list order, or null if there is none. The
// default gun is passed over whatever its ammo count says.
const GunData* MainCode_Weapon::DryEquippedWeapon() {
    const TheWeaponManager* wm = TheWeaponManager::Instance;
    if (!wm) return nullptr;
    for (const GunData* gun : wm->LIST_EQUIPED_WEAPON)
        if (gun && gun->DATA() && !gun->DATA()->bIsDefaultGun && gun->DATA()->iCurrentAmmo <= 0) return gun;
    return nullptr;
}

void MainCode_Weapon::SetButton(Button* _bu) {
    if (!ServiceHooks::TutorialAllows()) return;
    if (_bu == buBack) {
        screens::PlaySound(SOUND::ui_click_back);
        if (TheUiManager::Instance) TheUiManager::Instance->LoadScene(SCENE::LevelSelection);
    } else if (_bu == buStart) {
        // The first press with an empty weapon sets the flag and stops at the note; the next press
        // goes through even if the weapon is still empty. Nothing here clears the flag, so a
        // second weapon running dry brings no new warning.
        if (const GunData* dry = DryEquippedWeapon(); dry && !bWarnedNoRounds) {
            bWarnedNoRounds = true;
            screens::PlaySound(SOUND::ui_cannot);
            screens::ShowPopup(POP_UP::note);
            Note::SetMessage(dry->strNAME + " has no rounds left.\nBuy ammo, or press START again to fight without it.");
            return;
        }
        screens::PlaySound(SOUND::ui_click_next);
        screens::PlaySound(SOUND::sfx_zombie_gruzz_boss);
        if (TheUiManager::Instance) TheUiManager::Instance->LoadScene(SCENE::Gameplay);
    }
}

}  // namespace lb
