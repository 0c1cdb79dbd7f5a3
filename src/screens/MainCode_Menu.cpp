#include "screens/MainCode_Menu.h"

#include <filesystem>
#include <string_view>

#include "framework/TheUiManager.h"
#include "platform/Button.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "screens/Note.h"
#include "screens/ScreenCalls.h"
#include "screens/ScreenServices.h"

namespace lb {

int MainCode_Menu::CountUnreadableSaves() {
    namespace fs = std::filesystem;
    const std::string& dir = Files::persistentDataPath();
    if (dir.empty()) return 0;
    std::error_code ec;
    int n = 0;
    constexpr std::string_view prefix = "PlayerData.xml.unreadable";
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with(prefix)) ++n;
    return n;
}

void MainCode_Menu::Awake() {
    if (!Instance) Instance = this;
    // The data manager loads the save at its first frame, after this.
    iUnreadableBefore_ = CountUnreadableSaves();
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
    if (CountUnreadableSaves() > iUnreadableBefore_) {
        screens::ShowPopup(POP_UP::note);
        Note::SetMessage(kUnreadableSaveText);
    }
}

void MainCode_Menu::Update(float dt) {
    if (fCountTime >= fTimeToloading) return;
    fCountTime += dt;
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
