/*
 * Fills the about popup from the game info and routes its three buttons through one handler. Awake
 * wires the buttons and sets the logo and text once, while the link is read from the game info
 * again at each press.
 */
#include "screens/AboutUs.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "progress/InfoGame.h"
#include "screens/Note.h"
#include "screens/ScreenCalls.h"

namespace lb {

void AboutUs::Awake() {
    // `bu` is captured by value, so each listener keeps its own button after the loop ends.
    for (Button* bu : {buBack, buResetGame, buMoregame})
        if (bu) bu->onClick.AddListener([this, bu] { SetButton(bu); });
    if (const InfoGame* info = screens::GameInfo()) {
        // The scene's picture stays when the logo sprite cannot be found.
        if (imaLogo)
            if (const Sprite* logo = screens::SpriteAt(info->sprLogoPNG)) imaLogo->sprite = logo;
        if (txtContent) txtContent->text = "Add: " + info->strAddress + "\n Email: " + info->strEmailReport;
    }
}

void AboutUs::SetButton(Button* _bu) {
    if (_bu == buBack) {
        screens::Sfx(SOUND::ui_click_back);
        screens::HidePopup(POP_UP::about_us);
    } else if (_bu == buResetGame) {
        screens::Sfx(SOUND::ui_click_next);
        screens::ShowPopup(POP_UP::note);
        Note::SetNote(std::string(EnumName(NOTE::reset_game)));
    } else if (_bu == buMoregame) {
        screens::Sfx(SOUND::ui_click_next);
        const InfoGame* info = screens::GameInfo();
        // Without game info the call still goes out, with an empty link.
        screens::LoadLink(info ? info->strLinkMoreGame : std::string());
    }
}

}  // namespace lb
