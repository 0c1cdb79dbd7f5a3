/*
 * Wires the pause popup's buttons to one handler that tells them apart by pointer. Music stops
 * whenever the popup is enabled, so Back and level selection start it again themselves.
 */
#include "screens/Pause.h"

#include "platform/Button.h"
#include "screens/ScreenCalls.h"
#include "screens/ScreenServices.h"

namespace lb {

void Pause::Awake() {
    for (Button* bu : {buBack, buReplay, buLevelSelection})
        if (bu) bu->onClick.AddListener([this, bu] { SetButton(bu); });
}

void Pause::OnEnable() {
    ScreenServices::ShowFullAds();
    screens::StopMusic();
}

// A button that matches none of the three, including null while all are set, does nothing.
void Pause::SetButton(Button* _bu) {
    if (_bu == buBack) {
        screens::Sfx(SOUND::ui_click_back);
        screens::PlayMusic();
        screens::HidePopup(POP_UP::pause);
    } else if (_bu == buReplay) {
        screens::Sfx(SOUND::ui_click_next);
        screens::LoadScene(SCENE::Gameplay);
    } else if (_bu == buLevelSelection) {
        screens::Sfx(SOUND::ui_click_next);
        screens::PlayMusic();
        screens::LoadScene(SCENE::LevelSelection);
        screens::HidePopup(POP_UP::pause);
    }
}

}  // namespace lb
