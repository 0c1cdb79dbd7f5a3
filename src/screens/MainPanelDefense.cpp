/*
 * Builds one row per entry of the weapon manager's LIST_DEFENSE and shows one of them in a detail
 * panel. ShowTrack is the single place that redraws the panel: Init calls it for the first row and
 * Upgrade calls it again after raising the level. CURRENT_TRACK carries the selection from
 * ShowTrack to the button handlers, which do nothing while it is null.
 */
#include "screens/MainPanelDefense.h"

#include <string>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "progress/DefenseData.h"
#include "progress/TheWeaponManager.h"
#include "screens/MainCode_Weapon.h"
#include "screens/ScreenHelpers.h"
#include "screens/ServiceHooks.h"
#include "screens/TrackDefense.h"

namespace lb {

using screens::PlaySound;

void MainPanelDefense::Init() {
    TheWeaponManager* wm = TheWeaponManager::Instance;
    if (wm && objPrefab) {
        for (const auto& def : wm->LIST_DEFENSE) {
            GameObject* obj = Instantiate(*objPrefab, GROUP_CONTAIN);
            obj->transform.localScale = {1, 1, 1};
            auto* track = obj->GetComponent<TrackDefense>();
            if (!track) continue;
            LIST_TRACK.push_back(track);
            // The row gets its definition before it is activated, so it is not switched on without
            // data.
            track->Init(def.get());
            obj->SetActive(true);
        }
    }
    if (!LIST_TRACK.empty()) ShowTrack(LIST_TRACK.front());
}

void MainPanelDefense::ShowTrack(TrackDefense* _track) {
    // ShowTrack runs again after an upgrade, so the old listeners go first. Without this, one
    // press would call Upgrade once for each earlier call and pay several times.
    for (Button* bu : {buUpgrade, buFix, buUnlockNow})
        if (bu) bu->onClick.RemoveAllListeners();
    if (buUpgrade) buUpgrade->onClick.AddListener([this] { Upgrade(); });
    if (buFix) buFix->onClick.AddListener([this] { Fix(); });
    if (buUnlockNow) buUnlockNow->onClick.AddListener([this] { UnlockNow(); });
    // A null row or a row without data leaves the previous selection and its texts in place; only
    // the buttons have been wired anew.
    if (!_track || !_track->DEFENSE_DATA) return;

    for (TrackDefense* t : LIST_TRACK)
        if (Image* bg = screens::ImageOf(t->buThis)) bg->color = t == _track ? Color::White() : screens::kGrey;
    CURRENT_TRACK = _track;

    DefenseData* def = _track->DEFENSE_DATA;
    if (def->bUNLOCKED())
        screens::SetText(txtUnlockState, "STATE: UNLOCKED");
    else if (def->bIsOnlyCoinUnlock)
        screens::SetText(txtUnlockState, "UNLOCKS ONLY WITH GEMS");
    else
        screens::SetText(txtUnlockState, "UNLOCKS ON LEVEL " + std::to_string(def->iLevelToUnlock));
    screens::SetText(txtWeaponName, def->strName);
    if (imaWeaponIcon) imaWeaponIcon->sprite = screens::SpriteOf(def->sprIcon);

    const ITEM_LEVEL level = def->DATA()->eLevel;
    // The bar is a share of kDefenseScale: a defense of 100 fills 100 / 400 = 0.25.
    if (imaBarOfDefense) imaBarOfDefense->fillAmount = static_cast<float>(def->GetDefense(level)) / kDefenseScale;
    // level_7 is the last level, so its bar is empty; adding 1 there would ask GetDefense for a
    // level that does not exist.
    if (imaBarOfDefenseNextLevel)
        imaBarOfDefenseNextLevel->fillAmount =
            level == ITEM_LEVEL::level_7
                ? 0.0f
                : static_cast<float>(def->GetDefense(static_cast<ITEM_LEVEL>(static_cast<int>(level) + 1))) /
                      kDefenseScale;
    if (imaLevelOfDefense && MainCode_Weapon::Instance)
        imaLevelOfDefense->sprite = MainCode_Weapon::Instance->LevelBadge(static_cast<int>(level));
    screens::SetText(txtPriceToUpgrade, std::to_string(def->GetPriceToUpgrade(level)));
    screens::SetText(txtPriteToUnlock, std::to_string(def->iPriteToUnlock));
    StateOfButtons(_track);
}

// Shows either the unlock or the upgrade button, never both, from the unlock state. Called at the
// end of ShowTrack and again after an upgrade attempt.
void MainPanelDefense::StateOfButtons(TrackDefense* _track) {
    if (!_track || !_track->DEFENSE_DATA) return;
    const DefenseData* def = _track->DEFENSE_DATA;
    const bool unlocked = def->bUNLOCKED();
    screens::SetShown(buUnlockNow, !unlocked);
    screens::SetShown(buUpgrade, unlocked);
    const bool max = def->DATA()->eLevel == ITEM_LEVEL::level_7;
    screens::SetBuyFace(buUpgrade, max ? "MAX" : "UPGRADE", !max);
}

void MainPanelDefense::Upgrade() {
    if (!ServiceHooks::TutorialAllows()) return;
    if (!CURRENT_TRACK || !CURRENT_TRACK->DEFENSE_DATA) return;
    DefenseData* def = CURRENT_TRACK->DEFENSE_DATA;
    DeData* data = def->DATA();
    // Checked before paying, so a locked or fully upgraded piece costs nothing. It also keeps the
    // increment further down within ITEM_LEVEL.
    if (!def->bUNLOCKED() || data->eLevel == ITEM_LEVEL::level_7) {
        PlaySound(SOUND::ui_cannot);
        return;
    }
    // The price belongs to the level being left, so it is read before eLevel changes.
    if (!screens::PayGems(def->GetPriceToUpgrade(data->eLevel))) {
        PlaySound(SOUND::ui_click_next);
        screens::ShowNote("no_gem");
        StateOfButtons(CURRENT_TRACK);
        return;
    }
    data->eLevel = static_cast<ITEM_LEVEL>(static_cast<int>(data->eLevel) + 1);
    // Redraws bars, badge and price, which all depend on the level just raised.
    ShowTrack(CURRENT_TRACK);
    PlaySound(SOUND::ui_upgrade);
    StateOfButtons(CURRENT_TRACK);
}

void MainPanelDefense::UnlockNow() {
    if (!ServiceHooks::TutorialAllows()) return;
    if (CURRENT_TRACK) CURRENT_TRACK->UnlockNow();
}

void MainPanelDefense::Fix() {
    // Repairs happen in battle; here the press only answers to the tutorial.
    (void)ServiceHooks::TutorialAllows();
}

}  // namespace lb
