/*
 * Shows a message in the shared popup and decides what its Done button does. SetNote and
 * SetMessage write through the static Instance, so they do nothing before Awake has published one.
 * NOTE_CONTENT links the two halves: it is stored with the text and read when Done is pressed.
 */
#include "screens/Note.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/SingleInstance.h"
#include "platform/Text.h"
#include "progress/TheDataManager.h"
#include "screens/ScreenCalls.h"

namespace lb {

const char* Note::TextOf(NOTE _note) {
    switch (_note) {
        case NOTE::no_gem: return "You don't have enough gems. \n Do you want more?";
        case NOTE::reset_game: return "You will lost all data! \n Do you want continue?";
        case NOTE::no_enought_star: return "You don't have enough stars to unlock it!";
        case NOTE::no_enought_star_to_upgrade: return "You don't have enough stars to upgrade!";
        case NOTE::short_of_rounds:
            return "Out of rounds and gems?\nReplay a level you have won to earn gems, or watch a video for free gems.";
    }
    return "";
}

void Note::Awake() {
    // A later instance returns here and leaves its buttons unwired.
    if (!KeepFirstInstance(Instance, this)) return;
    for (Button* bu : {buBack, buDone})
        if (bu) bu->onClick.AddListener([this, bu] { SetButton(bu); });
}

void Note::OnDestroy() {
    // The check keeps a destroyed duplicate from clearing the pointer to the first one.
    if (Instance == this) Instance = nullptr;
}

void Note::SetNote(const std::string& _id, const std::string& _text) {
    if (!Instance) return;
    if (Instance->buBack) Instance->buBack->gameObject->SetActive(true);
    NOTE_CONTENT = _id;
    // The name must match a NOTE member even when _text is given; otherwise the text on screen
    // stays.
    if (const auto note = EnumParse<NOTE>(_id); note && Instance->txtContent)
        Instance->txtContent->text = _text.empty() ? TextOf(*note) : _text;
}

void Note::SetMessage(const std::string& _text) {
    if (!Instance) return;
    if (Instance->buBack) Instance->buBack->gameObject->SetActive(true);
    // Without clearing, Done on a plain message could still carry out the previous note's action,
    // such as the game reset.
    NOTE_CONTENT.clear();
    if (Instance->txtContent) Instance->txtContent->text = _text;
}

void Note::SetButton(Button* _bu) {
    if (_bu == buBack) {
        screens::Sfx(SOUND::ui_click_back);
        screens::HidePopup(POP_UP::note);
    } else if (_bu == buDone) {
        screens::Sfx(SOUND::ui_click_next);
        // Compared by member name, as SetNote stored it. Notes other than these two just close.
        if (NOTE_CONTENT == EnumName(NOTE::no_gem)) {
            screens::ShowPopup(POP_UP::shop);
        } else if (NOTE_CONTENT == EnumName(NOTE::reset_game)) {
            if (TheDataManager::Instance) TheDataManager::Instance->ResetGame();
        }
        screens::HidePopup(POP_UP::note);
    }
}

}  // namespace lb
