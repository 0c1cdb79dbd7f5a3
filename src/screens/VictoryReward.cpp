/*
 * Presents one reward at a time and grants it when the player accepts. SetReward stores the reward
 * and fills the popup, SetButton grants it or asks for a doubling video, and GetX2Gem marks the
 * gems as doubled once the video was watched. The static entry points act on Instance, so they do
 * nothing before Awake has published it.
 */
#include "screens/VictoryReward.h"

#include <string>
#include <utility>

#include "core/TheEventManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "progress/RewardData.h"
#include "screens/ScreenCalls.h"
#include "screens/ServiceHooks.h"

namespace lb {

namespace {

std::string GemText(int _gems) { return "Get +" + std::to_string(_gems) + " gems now! "; }

}  // namespace

bool VictoryReward::IsVictoryGem(const RewardData* _reward) {
    if (!_reward) return false;
    const lb::REWARD r = _reward->eReward;
    return r == lb::REWARD::victory_gem_easy || r == lb::REWARD::victory_gem_normal ||
           r == lb::REWARD::victory_gem_nightmate;
}

void VictoryReward::Awake() {
    if (!Instance) Instance = this;
    for (Button* bu : {buReceive, buX2Gem})
        if (bu) bu->onClick.AddListener([this, bu] { SetButton(bu); });
    // Reads the flag at the moment it is called, and answers false once Instance is cleared.
    RewardData::isX2Gem = [] { return Instance && Instance->bX2Gem; };
    RewardData::playSound = [](SOUND _sound) { screens::Sfx(_sound); };
}

void VictoryReward::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void VictoryReward::OnDisable() {
    // A reward is granted once at most: hidden, received or not, it is gone.
    REWARD = nullptr;
    TheEventManager::PostEvent_OnUpdatedBoard();
}

void VictoryReward::Update(float) {
    vEuler.z -= kRayStep;
    if (m_tranOfRay) m_tranOfRay->localRotation = vEuler.z;
}

void VictoryReward::SetReward(const RewardData* _reward) {
    if (!_reward || !Instance) return;
    VictoryReward& self = *Instance;
    TheEventManager::PostEvent_OnGetReward(_reward->eReward);
    // Cleared for each new reward, so a doubling earned earlier does not carry over.
    self.bX2Gem = false;
    screens::Sfx(SOUND::ui_wood_board);
    self.REWARD = _reward;
    if (self.imaIcon) self.imaIcon->sprite = screens::SpriteAt(_reward->sprIcon);
    std::string text;
    if (IsVictoryGem(_reward)) {
        // Doubling is offered for victory gems alone, and only while a video is ready.
        if (self.buX2Gem) self.buX2Gem->gameObject->SetActive(ServiceHooks::RewardedVideoReady());
        text = GemText(_reward->GetVictoryGem());
    } else {
        if (self.buX2Gem) self.buX2Gem->gameObject->SetActive(false);
        text = _reward->strContent;
    }
    if (self.txtContent) self.txtContent->text = text;
}

void VictoryReward::GetX2Gem() {
    // The popup may have been closed or the reward received while the video ran; REWARD is then
    // null and nothing is doubled.
    if (!Instance || !Instance->REWARD) return;
    // This changes the text only, for example from 10 to 20 gems. The grant learns of the doubling
    // from bX2Gem through the isX2Gem hook.
    if (Instance->txtContent) Instance->txtContent->text = GemText(2 * Instance->REWARD->GetVictoryGem());
    Instance->bX2Gem = true;
}

void VictoryReward::SetButton(Button* _bu) {
    if (!ServiceHooks::TutorialAllows()) return;
    if (_bu == buReceive) {
        // Emptied before the grant, so a second click finds null and grants nothing, though it
        // still hides the popup.
        const RewardData* reward = std::exchange(REWARD, nullptr);
        if (reward) reward->GetReward();
        screens::Sfx(SOUND::ui_click_next);
        screens::HidePopup(POP_UP::reward);
    } else if (_bu == buX2Gem) {
        ServiceHooks::WatchRewardedVideo("x2Gem");  // nothing without an advert controller
        // Hidden as soon as the video is requested, which allows one request per reward shown.
        buX2Gem->gameObject->SetActive(false);
    }
}

}  // namespace lb
