#include "content/Scenes.h"

#include <string>
#include <utility>

#include "content/BlackCamera.h"
#include "content/Boot.h"
#include "content/PopupCanvas.h"
#include "content/Popups.h"
#include "content/battle/GameplayScene.h"
#include "content/screens/ArmoryScene.h"
#include "content/screens/SaveNotices.h"
#include "content/screens/ShopPopups.h"
#include "content/screens/TitleAndLevelScreens.h"
#include "content/screens/UpgradeScene.h"
#include "framework/TheUiManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "progress/TheDataManager.h"
#include "screens/SaveProblemNotice.h"

namespace lb {

namespace {

// The UI manager of this run: published once it woke, or still in the boot's build.
TheUiManager* UiManager() {
    if (TheUiManager::Instance) return TheUiManager::Instance;
    GameObject* obj = GameObject::Find(kUiManagerObject);
    return obj ? obj->GetComponent<TheUiManager>() : nullptr;
}

}  // namespace

void RegisterSceneBuilder(SCENE _scene, std::function<void()> build) {
    Engine::RegisterScene(std::string(EnumName(_scene)), [_scene, build = std::move(build)] {
        BootPersistentManagers();
        // A practice battle is over once the game leaves the battle (a replay of it stays on the
        // copy); the new scene already sees the record as it was.
        if (_scene != SCENE::Gameplay && TheDataManager::Instance) TheDataManager::Instance->EndPractice();
        // The scene actually built, also when the engine loads one directly (first scene,
        // command line), so that the battle-only popups follow the real scene.
        if (TheUiManager* ui = UiManager()) ui->CURRENT_SCENE = _scene;
        if (build) build();
    });
}

void RegisterScenes() {
    RegisterBlackCameraTemplate();

    // Popup builders, one line per popup as the screens come:
    //     RegisterPopupBuilder(POP_UP::setting, BuildSettingPopup);
    RegisterPopupBuilder(POP_UP::shop, BuildShopPopup);
    RegisterPopupBuilder(POP_UP::video_reward, BuildVideoRewardPopup);

    // Title screen, level selection and their popups.
    RegisterTitleAndLevelScreens();
    // Over every screen: the line that says progress is not being saved.
    RegisterPersistentManager(SaveProblemNotice::kObjectName, BuildSaveProblemNotice);

    // Scene builders, one line per scene as the screens come:
    //     RegisterSceneBuilder(SCENE::Menu, BuildMenuScene);
    RegisterSceneBuilder(SCENE::Weapon, BuildWeaponScene);
    RegisterSceneBuilder(SCENE::Upgrade, BuildUpgradeScene);
    RegisterBattleContent();
    RegisterSceneBuilder(SCENE::Gameplay, BuildGameplayScene);
}

}  // namespace lb
