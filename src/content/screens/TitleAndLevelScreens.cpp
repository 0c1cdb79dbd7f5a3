#include "content/screens/TitleAndLevelScreens.h"

#include "content/Popups.h"
#include "content/Scenes.h"
#include "content/screens/CheckInPopup.h"
#include "content/screens/LevelSelectionScene.h"
#include "content/screens/MenuScene.h"
#include "content/screens/SmallPopups.h"
#include "content/screens/VictoryPopups.h"
#include "framework/TheUiManager.h"
#include "progress/UnlockReward.h"
#include "services/TheAdsManager.h"
#include "screens/VictoryReward.h"

namespace lb {

void RegisterTitleAndLevelScreens() {
    RegisterPopupBuilder(POP_UP::setting, BuildSettingPopup);
    RegisterPopupBuilder(POP_UP::pause, BuildPausePopup);
    RegisterPopupBuilder(POP_UP::note, BuildNotePopup);
    RegisterPopupBuilder(POP_UP::about_us, BuildAboutUsPopup);
    RegisterPopupBuilder(POP_UP::rate, BuildRatePopup);
    RegisterPopupBuilder(POP_UP::victory, BuildVictoryPopup);
    RegisterPopupBuilder(POP_UP::gameover, BuildGameoverPopup);
    RegisterPopupBuilder(POP_UP::reward, BuildRewardPopup);
    RegisterPopupBuilder(POP_UP::check_in, BuildCheckInPopup);

    RegisterSceneBuilder(SCENE::Menu, BuildMenuScene);
    RegisterSceneBuilder(SCENE::LevelSelection, BuildLevelSelectionScene);

    // Weapons and defenses unlocked anywhere announce themselves through the reward popup.
    // Advert rewards fill the reward popup the advert controller shows, and double its gems.
    TheAdsManager::setRewardOfPopup = [](RewardData* _reward) { VictoryReward::SetReward(_reward); };
    TheAdsManager::getX2GemOfPopup = [] { VictoryReward::GetX2Gem(); };

    UnlockReward::showPopup = [](RewardData* _reward) {
        if (!TheUiManager::Instance) return;
        TheUiManager::Instance->ShowPopup(POP_UP::reward);
        VictoryReward::SetReward(_reward);
    };
}

}  // namespace lb
