/*
 * Runs the end of a won battle: a timed routine records and reveals the stars, opens the reward
 * popup and submits the level number. OnEnable starts that routine afresh each time the popup
 * shows, and OnDisable saves the player's data. The colour of the continue button's image is
 * shared state: the routine greys it at the start and whitens it at the end, and SetButton accepts
 * continue only when it is white.
 */
#include "screens/Victory.h"

#include <string>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "progress/InfoGame.h"
#include "progress/TheDataManager.h"
#include "screens/ScreenCalls.h"
#include "screens/ScreenServices.h"
#include "screens/VictoryReward.h"

namespace lb {

namespace {

constexpr Color kDisabledGrey{0.5f, 0.5f, 0.5f, 1};
// Indexed by star position, so it needs an entry for each of the three stars the routine can
// reveal.
constexpr SOUND kStarSounds[] = {SOUND::sfx_gun_ak, SOUND::sfx_gun_ar15, SOUND::sfx_gun_shotgun};
// Indexed by the numeric value of the difficulty, so the order here must match that enum.
constexpr REWARD kRewards[] = {REWARD::victory_gem_easy, REWARD::victory_gem_normal, REWARD::victory_gem_nightmate};

}  // namespace

void Victory::Awake() {
    for (Button* bu : {buContinue, buRate, buShare, buLeaderboard})
        if (bu) bu->onClick.AddListener([this, bu] { SetButton(bu); });
}

void Victory::OnEnable() {
    bShowRate = false;
    screens::Sfx(SOUND::ui_wood_board);
    screens::StopMusic();
    screens::Sfx(SOUND::ui_victory);
    StartRoutine(ieVictory());
}

void Victory::OnDisable() {
    if (TheDataManager::Instance) TheDataManager::Instance->SaveDataPlayer();
}

void Victory::Update(float) {
    vEuler.z -= kRayStep;
    if (m_tranOfRay) m_tranOfRay->localRotation = vEuler.z;
}

Image* Victory::ContinueImage() const { return buContinue ? buContinue->gameObject->GetComponent<Image>() : nullptr; }

Routine Victory::ieVictory() {
    if (Image* img = ContinueImage()) img->color = kDisabledGrey;
    TheDataManager* dm = TheDataManager::Instance;
    // Without a data manager the count is -1, which fails the 1 to 3 test below, so no star is
    // revealed.
    const int star = dm ? dm->CalculateStar() : -1;
    const int level = dm ? dm->thisPlayerData.iCurrentLevel : 0;
    // Levels are stored from zero: level 0 reads "LEVEL 1".
    if (txtLevel) txtLevel->text = "LEVEL " + std::to_string(level + 1);
    // Recorded before the first wait, so hiding the popup during the count does not lose the
    // stars. Modes other than Release record none.
    if (dm && dm->eMode == MODE::Release) dm->thisPlayerData.SetStar(level, star);
    for (Image* s : LIST_STAR)
        if (s) s->gameObject->SetActive(false);
    RewardData* reward = nullptr;
    if (dm) {
        // A difficulty outside 0 to 2 leaves reward null, and SetReward ignores null.
        const int d = static_cast<int>(EnumIndex(dm->thisPlayerData.CURRENT_DIFFICUFT));
        if (d >= 0 && d < 3) reward = dm->GetReward(kRewards[d]);
    }

    co_await WaitRealSeconds(1.0f);
    // Three stars appear 1.5, 2.0 and 2.5 seconds after the start, and continue unlocks at 3.7.
    // With no stars it unlocks at 2.2.
    if (star >= 1 && star <= 3) {
        for (int i = 0; i < star; ++i) {
            co_await WaitRealSeconds(0.5f);
            if (i < static_cast<int>(LIST_STAR.size()) && LIST_STAR[i]) LIST_STAR[i]->gameObject->SetActive(true);
            screens::Sfx(kStarSounds[i]);
        }
    }
    co_await WaitRealSeconds(1.2f);

    if (Image* img = ContinueImage()) img->color = Color::White();
    screens::Sfx(SOUND::ui_wood_board);
    // The popup is shown first because SetReward needs VictoryReward::Instance, which is published
    // when that component is created.
    screens::ShowPopup(POP_UP::reward);
    VictoryReward::SetReward(reward);
    // A practice battle changes nothing, the player's board included.
    if (TheDataManager::Instance && TheDataManager::Instance->practice()) co_return;
    Log::Debug("submitting level :" + std::to_string(level + 1));
    ScreenServices::SubmitLeaderboardScore(level + 1);
}

void Victory::SetButton(Button* _bu) {
    if (_bu == buContinue) {
        const Image* img = ContinueImage();
        if (!img || !(img->color == Color::White())) return;
        screens::PlayMusic();
        screens::Sfx(SOUND::ui_click_next);
        const int level = TheDataManager::Instance ? TheDataManager::Instance->thisPlayerData.iCurrentLevel : 0;
        // Level 3 gives 4 % 4 == 0, so the fourth level asks for a rating, then the eighth.
        // bShowRate lets the prompt open once per showing; the next click on continue leaves for
        // level selection.
        if (level >= 1 && (level + 1) % 4 == 0 && !bShowRate) {
            bShowRate = true;
            screens::ShowPopup(POP_UP::rate);
        } else {
            ScreenServices::ShowFullAds();
            screens::LoadScene(SCENE::LevelSelection);
        }
    } else if (_bu == buRate) {
        screens::Sfx(SOUND::ui_click_next);
        const InfoGame* info = screens::GameInfo();
        screens::LoadLink(info ? info->strLinkLike : std::string());
    } else if (_bu == buShare) {
        ShareBtn();
    } else if (_bu == buLeaderboard) {
        LBBtn();
    }
}

void Victory::ShareBtn() { ScreenServices::NativeShare(); }

void Victory::LBBtn() { ScreenServices::ShowLeaderboard(); }

}  // namespace lb
