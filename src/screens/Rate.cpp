/*
 * Runs a prompt of two steps at most: eTyle holds the current question, ShowText paints it, and a
 * button press either moves eTyle on or closes the popup. YES to the first question leads to the
 * store rating and NO leads to the feedback request; any answer to that second question ends the
 * prompt.
 */
#include "screens/Rate.h"

#include "platform/Button.h"
#include "platform/Text.h"
#include "progress/InfoGame.h"
#include "screens/ScreenCalls.h"

namespace lb {

namespace {

struct TyleTexts {
    const char* content;
    const char* yes;
    const char* no;
};

// Rows are picked by EnumIndex(eTyle), so they must stay in the order of the TYLE members; a new
// member needs its own row.
constexpr TyleTexts kTexts[] = {
    {"Enjoying this game?", "YES", "NO REALLY"},
    {"Would you mind giving us some feedback?", "OK, SURE", "NO, THANKS"},
    {"How about a rating on store, then?", "OK, SURE", "NO, THANKS"},
};

}  // namespace

void Rate::Awake() {
    if (buYes) buYes->onClick.AddListener([this] { ButtonYes(); });
    if (buNot) buNot->onClick.AddListener([this] { ButtonNot(); });
}

void Rate::OnEnable() {
    eTyle = TYLE::EnjoyingThisGame;
    ShowText();
}

void Rate::ShowText() {
    const TyleTexts& t = kTexts[EnumIndex(eTyle)];
    if (txtContent) txtContent->text = t.content;
    if (txtYes) txtYes->text = t.yes;
    if (txtNot) txtNot->text = t.no;
}

void Rate::ButtonYes() {
    screens::Sfx(SOUND::ui_click_next);
    switch (eTyle) {
        case TYLE::EnjoyingThisGame:
            eTyle = TYLE::HowAboutARating;
            ShowText();
            break;
        case TYLE::WouldYouMindGivingUsSomeFeedback:
            screens::ReportEmail();
            screens::HidePopup(POP_UP::rate);
            break;
        case TYLE::HowAboutARating: {
            const InfoGame* info = screens::GameInfo();
            // Without a game info record the link is an empty string, and LoadLink is still
            // called.
            screens::LoadLink(info ? info->strLinkLike : std::string());
            screens::HidePopup(POP_UP::rate);
            break;
        }
    }
}

void Rate::ButtonNot() {
    screens::Sfx(SOUND::ui_click_back);
    if (eTyle == TYLE::EnjoyingThisGame) {
        eTyle = TYLE::WouldYouMindGivingUsSomeFeedback;
        ShowText();
    } else {
        screens::HidePopup(POP_UP::rate);
    }
}

}  // namespace lb
