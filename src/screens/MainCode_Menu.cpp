/*
 * Runs the title screen on a timer: Start resets fCountTime and hides the logo, and Update fills
 * the bar until fTimeToloading is reached, then swaps the loading popup for the logo. The bar
 * follows elapsed time only and measures no actual loading.
 */
#include "screens/MainCode_Menu.h"

#include "framework/TheUiManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "screens/ScreenCalls.h"
#include "screens/ScreenServices.h"

namespace lb {

void MainCode_Menu::Awake() {
    if (!Instance) Instance = this;
}

void MainCode_Menu::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MainCode_Menu::Start() {
    for (Button* bu : {buPlay, buLeaderboard})
        if (bu) bu->onClick.AddListener([this, bu] { SetButton(bu); });
    screens::PlayMusic();
    if (TheUiManager::Instance) TheUiManager::Instance->SetCameraForPopupCanvas(m_Camera);
    if (objLogoGame) objLogoGame->SetActive(false);
    fCountTime = 0;
    if (imaLoadingRender) imaLoadingRender->fillAmount = 0;
}

void MainCode_Menu::Update(float dt) {
    // Once the time is reached this ends every later frame early, so the swap below happens a
    // single time.
    if (fCountTime >= fTimeToloading) return;
    fCountTime += dt;
    // With 5 seconds set, 2.5 seconds elapsed fill half the bar.
    if (imaLoadingRender) imaLoadingRender->fillAmount = fTimeToloading > 0 ? fCountTime / fTimeToloading : 1;
    if (fCountTime >= fTimeToloading) {
        if (objLoadingPopup) objLoadingPopup->SetActive(false);
        if (objLogoGame) objLogoGame->SetActive(true);
    }
}

void MainCode_Menu::SetButton(Button* _bu) {
    if (_bu == buPlay) {
        screens::Sfx(SOUND::ui_click_next);
        screens::LoadScene(SCENE::LevelSelection);
    } else if (_bu == buLeaderboard) {
        LeaderBoardBtn();
    }
}

void MainCode_Menu::LeaderBoardBtn() { ScreenServices::ShowLeaderboard(); }

}  // namespace lb
