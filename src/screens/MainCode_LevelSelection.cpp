/*
 * Runs the level board: Awake works out the page count and the opening page, Start wires the
 * buttons and draws that page, and the map buttons change iIndexOfMap and redraw through InitMap.
 * Drawing happens in a routine that fills the level buttons after a short wait, with mapRoutine_
 * holding the one in progress. A second routine, started from Start, decides whether a popup
 * greets the player. The difficulty popup is refreshed each time it is activated through
 * SetActiveDifficuftPopup.
 */
#include "screens/MainCode_LevelSelection.h"

#include <string>

#include "framework/TheUiManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "progress/GunData.h"
#include "progress/TheWeaponManager.h"
#include "progress/TheDataManager.h"
#include "screens/BoardAnimation.h"
#include "screens/ButtonLevel.h"
#include "screens/Note.h"
#include "screens/ScreenCalls.h"
#include "screens/ScreenServices.h"
#include "screens/ServiceHooks.h"

namespace lb {

void MainCode_LevelSelection::Awake() {
    if (!Instance) Instance = this;
    if (TheUiManager::Instance) TheUiManager::Instance->SetCameraForPopupCanvas(m_Camera);
    const TheDataManager* dm = TheDataManager::Instance;
    const int total = dm ? dm->TOTAL_LEVEL_IN_GAME : 0;
    // Rounds up so that a part-filled page counts: 31 levels give (31 + 14) / 15 = 3 pages, and 0
    // levels give 0.
    iTotalMap = (total + kLevelsPerPage - 1) / kLevelsPerPage;
    // With 17 entries in LIST_STAR this is 17 / 15 = 1, the second page.
    iIndexOfMap = dm ? static_cast<int>(dm->thisPlayerData.LIST_STAR.size()) / kLevelsPerPage : 0;
    // Every level won with a whole number of pages: the page after the last has nothing to
    // play, so open on the last page.
    if (iTotalMap > 0 && iIndexOfMap >= iTotalMap) iIndexOfMap = iTotalMap - 1;
    if (iIndexOfMap < 0) iIndexOfMap = 0;
    if (POPUP_DIFFICUFT) POPUP_DIFFICUFT->SetActive(false);
}

void MainCode_LevelSelection::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MainCode_LevelSelection::Start() {
    const TheDataManager* dm = TheDataManager::Instance;
    // iCurrentLevel counts from 0, so the advert is asked for from the fifth level on.
    if (dm && dm->thisPlayerData.iCurrentLevel >= 4) ScreenServices::ShowFullAdsOneTimeInGame();
    for (Button* bu : {buMapNext, buMapBack, buShop, buVideoReward, buSetting, buUpgrade, buBugReport})
        if (bu) bu->onClick.AddListener([this, bu] { SetButton(bu); });
    // Must be counted before InitMap, whose routine loops up to this number. Without a group it is
    // 0, which also keeps that loop from touching the null pointer.
    iTotalLevelButton = GROUP_LEVEL_BUTTONS ? GROUP_LEVEL_BUTTONS->childCount() : 0;
    InitMap(iIndexOfMap);
    if (txtTotalStar && dm) txtTotalStar->text = std::to_string(dm->thisPlayerData.GetTotalStar());
    m_DifficuftPopup.Init();
    CheckIn(0.5f);
}

void MainCode_LevelSelection::Update(float) {
    vEuler.z -= kRayStep;
    if (tranRay) tranRay->localRotation = vEuler.z;
}

void MainCode_LevelSelection::InitMap(int _index) {
    // The ray is parked first and comes back only if the new page has an unlocked level without
    // stars; on a page that is all won or all locked it stays out of sight.
    if (tranRay) tranRay->SetPosition(kOutOfSight);
    // When pages are turned quickly, the routine still waiting is stopped so that it cannot draw
    // its older page over the newer one.
    if (mapRoutine_) StopRoutine(mapRoutine_);
    mapRoutine_ = StartRoutine(ieInitMap(_index));
}

Routine MainCode_LevelSelection::ieInitMap(int _index) {
    co_await WaitRealSeconds(0.02f);
    for (int i = 0; i < iTotalLevelButton; ++i) {
        GameObject* obj = GROUP_LEVEL_BUTTONS->GetChild(i)->gameObject;
        auto* bu = obj->GetComponent<ButtonLevel>();
        if (!bu) continue;
        // Levels count from 0 across pages: with 15 buttons, button 3 of page 2 is level 2 * 15 +
        // 3 = 33. The page count uses kLevelsPerPage instead, so the group needs exactly that many
        // buttons for the two to agree.
        bu->Init(_index * iTotalLevelButton + i);
        if (bu->Unlock && bu->iStar <= 0 && tranRay) tranRay->SetPosition(obj->transform.position());
    }
    if (txtCountMap) txtCountMap->text = std::to_string(_index + 1) + "/" + std::to_string(iTotalMap);
    if (m_animatorOfLevelBoard) m_animatorOfLevelBoard->Play();
    // Zero means no drawing is pending, so the next InitMap does not stop a routine that has
    // already ended.
    mapRoutine_ = 0;
}

void MainCode_LevelSelection::SetActiveDifficuftPopup(bool _active) {
    if (!POPUP_DIFFICUFT) return;
    POPUP_DIFFICUFT->SetActive(_active);
    if (_active) m_DifficuftPopup.ShowInfo();
}

void MainCode_LevelSelection::CheckIn(float _timedelay) { StartRoutine(ieCheckIn(_timedelay)); }

// Shows one popup at most. A check-in that is ready comes first and leaves the advice unmarked, so
// the advice can still be given on a later visit.
Routine MainCode_LevelSelection::ieCheckIn(float _timedelay) {
    co_await WaitRealSeconds(_timedelay);
    if (TheDataManager* dm = TheDataManager::Instance; dm && dm->thisPlayerData.IsReadyToGetCheckIn()) {
        screens::Sfx(SOUND::ui_wood_board);
        screens::ShowPopup(POP_UP::check_in);
    } else if (ShortOfRoundsAndGems() && Settings::GetInt(kShortOfRoundsToldKey, 0) == 0) {
        // Told once: a player who knows the way out needs no reminder every visit.
        Settings::SetInt(kShortOfRoundsToldKey, 1);
        Settings::Flush();
        screens::Sfx(SOUND::ui_wood_board);
        screens::ShowPopup(POP_UP::note);
        Note::SetNote(std::string(EnumName(NOTE::short_of_rounds)));
    }
}

// Looks at unlocked weapons other than the default one. If two are empty with packs at 30 and 50,
// then 20 gems give true and 30 give false, since the cheaper pack is within reach.
bool MainCode_LevelSelection::ShortOfRoundsAndGems() {
    const TheDataManager* dm = TheDataManager::Instance;
    const TheWeaponManager* wm = TheWeaponManager::Instance;
    if (!dm || !wm) return false;
    bool bought = false;
    int cheapest = -1;
    for (const auto& gun : wm->LIST_WEAPON) {
        const WeData* d = gun->DATA();
        if (!d || !d->bUnlocked || d->bIsDefaultGun) continue;
        // One loaded weapon settles the answer, whatever the others hold.
        if (d->iCurrentAmmo > 0) return false;
        bought = true;
        // The -1 start marks that no price has been seen yet, so the first empty weapon always
        // sets the minimum.
        if (cheapest < 0 || gun->iPriceToBuyAmmo < cheapest) cheapest = gun->iPriceToBuyAmmo;
    }
    // Testing bought first keeps the -1 from being compared when the player has no such weapon.
    return bought && dm->thisPlayerData.iGem < cheapest;
}

void MainCode_LevelSelection::SetButton(Button* _bu) {
    if (!ServiceHooks::TutorialAllows()) return;
    if (_bu == buMapNext) {
        screens::Sfx(SOUND::ui_click_next);
        // Pages wrap around: with 3 pages, next from index 2 goes to 0, and back from index 0 goes
        // to 2.
        if (++iIndexOfMap >= iTotalMap) iIndexOfMap = 0;
        InitMap(iIndexOfMap);
    } else if (_bu == buMapBack) {
        screens::Sfx(SOUND::ui_click_back);
        if (--iIndexOfMap < 0) iIndexOfMap = iTotalMap > 0 ? iTotalMap - 1 : 0;
        InitMap(iIndexOfMap);
    } else if (_bu == buShop) {
        screens::Sfx(SOUND::ui_click_next);
        screens::ShowPopup(POP_UP::shop);
    } else if (_bu == buVideoReward) {
        screens::Sfx(SOUND::ui_click_next);
        screens::ShowPopup(POP_UP::video_reward);
    } else if (_bu == buSetting) {
        screens::Sfx(SOUND::ui_click_next);
        screens::ShowPopup(POP_UP::setting);
    } else if (_bu == buUpgrade) {
        screens::Sfx(SOUND::ui_click_next);
        screens::LoadScene(SCENE::Upgrade);
    } else if (_bu == buBugReport) {
        screens::Sfx(SOUND::ui_click_next);
        screens::ReportEmail();
    }
}

}  // namespace lb
