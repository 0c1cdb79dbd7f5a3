/*
 * Labels a button with the gems of the ads_free_gem reward and asks for a rewarded video when it
 * is pressed; no gems are credited here.
 */
#include "screens/FreeGem.h"

#include <string>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "progress/RewardData.h"
#include "progress/TheDataManager.h"
#include "screens/ScreenHelpers.h"
#include "screens/ServiceHooks.h"

namespace lb {

void FreeGem::Start() {
    // A button set in the scene wins; otherwise the one on the same object is used.
    if (!buThis) buThis = gameObject->GetComponent<Button>();
    const RewardData* reward =
        TheDataManager::Instance ? TheDataManager::Instance->GetReward(REWARD::ads_free_gem) : nullptr;
    // Without a data manager or reward the label keeps its authored text.
    if (reward) screens::SetText(txtValue, screens::Plus(reward->iValue));
    if (buThis) buThis->onClick.AddListener([this] { SetButton(buThis); });
}

void FreeGem::OnEnable() {
    if (!ServiceHooks::RewardedVideoReady()) gameObject->SetActive(false);
}

void FreeGem::SetButton(Button* _bu) {
    if (_bu != buThis || !ServiceHooks::TutorialAllows()) return;
    if (ServiceHooks::HasAdvertController()) ServiceHooks::WatchRewardedVideo("free_gem");
}

}  // namespace lb
