/*
 * Drives the settings popup with one handler, SetButton, which all its buttons share. The mute
 * state lives in the music and sound managers, not here: a switch flips it there, and Init reads
 * it back to repaint both switches. The other buttons open a link or another popup, start a
 * report, or close this one.
 */
#include "screens/Setting.h"

#include "framework/MusicManager.h"
#include "framework/TheSoundManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "progress/InfoGame.h"
#include "screens/ScreenCalls.h"

namespace lb {

namespace {

constexpr Color kMutedGrey{0.5f, 0.5f, 0.5f, 1};

// Paints one switch: grey with the off label when muted, white with the on label otherwise. Button
// and label are handled apart, so either may be missing.
void ShowSwitch(Button* _bu, Text* _label, bool _muted, const char* _on, const char* _off) {
    if (_bu)
        if (auto* img = _bu->gameObject->GetComponent<Image>()) img->color = _muted ? kMutedGrey : Color::White();
    if (_label) _label->text = _muted ? _off : _on;
}

// Takes a pointer to a member, so one function reads whichever link field the caller names.
// Without a game info record the answer is an empty string.
std::string LinkOf(std::string InfoGame::*_field) {
    const InfoGame* info = screens::GameInfo();
    return info ? info->*_field : std::string();
}

}  // namespace

void Setting::Awake() {
    for (Button* bu : {buBack, buMusic, buSound, buFacebook, buLikeUs, buReport, buAbout, buMoregame})
        if (bu) bu->onClick.AddListener([this, bu] { SetButton(bu); });
}

void Setting::OnEnable() { Init(); }

void Setting::Init() {
    // A missing manager counts as not muted, so its switch reads ON.
    const bool music = MusicManager::Instance && MusicManager::Instance->Mute();
    const bool sound = TheSoundManager::Instance && TheSoundManager::Instance->Mute();
    ShowSwitch(buMusic, txtMusic, music, "MUSIC ON", "MUSIC OFF");
    ShowSwitch(buSound, txtSound, sound, "SOUND ON", "SOUND OFF");
}

void Setting::SetButton(Button* _bu) {
    if (_bu == buBack) {
        screens::Sfx(SOUND::ui_click_back);
        screens::HidePopup(POP_UP::setting);
        // Returns early so that back plays only its own sound and not the one below.
        return;
    }
    screens::Sfx(SOUND::ui_click_next);
    if (_bu == buMusic) {
        // Mute() without an argument reads the state and Mute(bool) sets it, so this line inverts
        // it.
        if (MusicManager::Instance) MusicManager::Instance->Mute(!MusicManager::Instance->Mute());
        Init();
    } else if (_bu == buSound) {
        // The click above is heard when muting and not when unmuting.
        if (TheSoundManager::Instance) TheSoundManager::Instance->Mute(!TheSoundManager::Instance->Mute());
        Init();
    } else if (_bu == buFacebook) {
        screens::LoadLink(LinkOf(&InfoGame::strFacebook));
    } else if (_bu == buLikeUs) {
        screens::LoadLink(LinkOf(&InfoGame::strLinkLike));
    } else if (_bu == buReport) {
        screens::ReportEmail();
        Log::Debug("bug report");
    } else if (_bu == buAbout) {
        screens::ShowPopup(POP_UP::about_us);
    } else if (_bu == buMoregame) {
        screens::LoadLink(LinkOf(&InfoGame::strLinkMoreGame));
    }
}

}  // namespace lb
