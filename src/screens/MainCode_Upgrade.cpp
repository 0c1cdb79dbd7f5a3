/*
 * Shows how many of the won stars are spent on upgrades and leads back to the level selection.
 * Both figures are read afresh from the data and upgrade managers and nothing is cached, so the
 * label is only as current as the last UpdateTextStar call.
 */
#include "screens/MainCode_Upgrade.h"

#include <string>

#include "framework/TheUiManager.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Text.h"
#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"
#include "screens/ScreenHelpers.h"

namespace lb {

void MainCode_Upgrade::Awake() {
    if (!Instance) Instance = this;
    if (TheUiManager::Instance) TheUiManager::Instance->SetCameraForPopupCanvas(Camera::main());
}

void MainCode_Upgrade::Start() {
    if (buBack) buBack->onClick.AddListener([this] { SetButton(buBack); });
    UpdateTextStar();
}

// Saving here rather than in SetButton covers leaving the scene by other ways than the back
// button.
void MainCode_Upgrade::OnDisable() { screens::SaveRecord(); }

void MainCode_Upgrade::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// With 12 stars won and 7 in use, 5 are left. A missing manager counts as 0 on its side.
int MainCode_Upgrade::AvailableStars() {
    const int total = TheDataManager::Instance ? TheDataManager::Instance->thisPlayerData.GetTotalStar() : 0;
    const int used = TheUpgradeManager::Instance ? TheUpgradeManager::Instance->GetTotalStarEquied() : 0;
    return total - used;
}

void MainCode_Upgrade::UpdateTextStar() {
    const int total = TheDataManager::Instance ? TheDataManager::Instance->thisPlayerData.GetTotalStar() : 0;
    const int used = TheUpgradeManager::Instance ? TheUpgradeManager::Instance->GetTotalStarEquied() : 0;
    screens::SetText(txtStar_Yellow, std::to_string(used) + "/" + std::to_string(total));
}

void MainCode_Upgrade::SetButton(Button* bu) {
    if (bu != buBack) return;
    screens::PlaySound(SOUND::ui_click_next);
    if (TheUiManager::Instance) TheUiManager::Instance->LoadScene(SCENE::LevelSelection);
}

}  // namespace lb
