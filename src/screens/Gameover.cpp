/*
 * Silences the music while the game-over popup is up and routes its three buttons to the shop
 * popup or to another scene, asking for a full-screen advert before either scene change.
 */
#include "screens/Gameover.h"

#include "platform/Button.h"
#include "screens/ScreenCalls.h"
#include "screens/ScreenServices.h"

namespace lb {

void Gameover::Awake() {
    for (Button* bu : {buShop, buLevelSelection, buReplay})
        if (bu) bu->onClick.AddListener([this, bu] { SetButton(bu); });
}

void Gameover::OnEnable() {
    screens::Sfx(SOUND::ui_game_over);
    screens::StopMusic();
}

void Gameover::SetButton(Button* _bu) {
    if (_bu == buShop) {
        // OnEnable stopped the music, so it is started again before the shop opens over this
        // popup.
        screens::PlayMusic();
        screens::Sfx(SOUND::ui_click_next);
        screens::ShowPopup(POP_UP::shop);
    } else if (_bu == buLevelSelection) {
        screens::PlayMusic();
        screens::Sfx(SOUND::ui_click_next);
        ScreenServices::ShowFullAds();
        screens::LoadScene(SCENE::LevelSelection);
    } else if (_bu == buReplay) {
        // Unlike the other two buttons, replay does not restart the music here.
        screens::Sfx(SOUND::ui_click_next);
        ScreenServices::ShowFullAds();
        screens::LoadScene(SCENE::Gameplay);
    }
}

}  // namespace lb
