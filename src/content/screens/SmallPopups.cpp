#include "content/screens/SmallPopups.h"

#include "content/screens/ScreenKit.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/UiRect.h"
#include "screens/AboutUs.h"
#include "screens/Note.h"
#include "screens/Pause.h"
#include "screens/Rate.h"
#include "screens/Setting.h"

namespace lb {

namespace {

// The round close button at the panel's top-right corner.
Button* CloseButton(Transform* panel, Vec2 panelSize) {
    Button* bu = kit::MakeButton("Close", panel, "ui/btn_close", {panelSize.x * 0.5f - 40, panelSize.y * 0.5f - 40});
    bu->isCancel = true;
    return bu;
}

Button* LongButton(const std::string& name, Transform* parent, const char* sprite, const std::string& label,
                   Vec2 pos, Vec2 size = {300, 104}) {
    Button* bu = kit::MakeButton(name, parent, sprite, pos, size);
    kit::ButtonLabel(bu, label, 46);
    return bu;
}

Text* BodyText(Transform* parent, const std::string& text, Vec2 pos, Vec2 size, float fontSize) {
    Text* t = kit::Label("Content", parent, text, pos, size, fontSize, false, kit::kInk);
    t->wrap = true;
    return t;
}

}  // namespace

void BuildSettingPopup(GameObject& slot) {
    const Vec2 size{1040, 700};
    Transform* panel = kit::PopupBody(slot, size, "SETTINGS");
    auto* c = slot.AddComponent<Setting>();
    c->buBack = CloseButton(panel, size);

    c->buMusic = kit::MakeButton("Music", panel, "ui/btn_music_on", {-220, 150});
    c->txtMusic = kit::Label("Label", &c->buMusic->gameObject->transform, "MUSIC ON", {0, -100}, {320, 60}, 48, true,
                             kit::kInk);
    c->buSound = kit::MakeButton("Sound", panel, "ui/btn_sound_on", {220, 150});
    c->txtSound = kit::Label("Label", &c->buSound->gameObject->transform, "SOUND ON", {0, -100}, {320, 60}, 48, true,
                             kit::kInk);

    c->buLikeUs = LongButton("LikeUs", panel, "ui/button_green", "LIKE US", {-320, -90});
    c->buFacebook = LongButton("Facebook", panel, "ui/button_green", "COMMUNITY", {0, -90});
    c->buMoregame = LongButton("MoreGame", panel, "ui/button_green", "MORE GAMES", {320, -90});
    c->buAbout = LongButton("About", panel, "ui/button_yellow", "ABOUT US", {-170, -220});
    c->buReport = LongButton("Report", panel, "ui/button_yellow", "REPORT A BUG", {170, -220});
}

void BuildPausePopup(GameObject& slot) {
    const Vec2 size{760, 640};
    Transform* panel = kit::PopupBody(slot, size, "PAUSED");
    auto* c = slot.AddComponent<Pause>();
    c->buBack = LongButton("Resume", panel, "ui/button_green", "RESUME", {0, 110}, {400, 110});
    c->buBack->isCancel = true;  // backing out of the pause goes back to the battle
    c->buReplay = LongButton("Replay", panel, "ui/button_yellow", "REPLAY", {0, -30}, {400, 110});
    c->buLevelSelection = LongButton("LevelSelection", panel, "ui/button_red", "LEVELS", {0, -170}, {400, 110});
}

void BuildRatePopup(GameObject& slot) {
    const Vec2 size{1000, 560};
    Transform* panel = kit::PopupBody(slot, size, "RATE US");
    auto* c = slot.AddComponent<Rate>();
    kit::Picture("Star", panel, "ui/stars_3", {0, 120});
    c->txtContent = BodyText(panel, "", {0, -20}, {820, 140}, 46);
    c->buYes = kit::MakeButton("Yes", panel, "ui/button_green", {-210, -190}, {340, 110});
    c->txtYes = kit::ButtonLabel(c->buYes, "YES", 46);
    c->buNot = kit::MakeButton("Not", panel, "ui/button_red", {210, -190}, {340, 110});
    c->txtNot = kit::ButtonLabel(c->buNot, "NO REALLY", 46);
    c->buNot->isCancel = true;
}

void BuildAboutUsPopup(GameObject& slot) {
    const Vec2 size{1040, 760};
    Transform* panel = kit::PopupBody(slot, size, "ABOUT US");
    auto* c = slot.AddComponent<AboutUs>();
    c->buBack = CloseButton(panel, size);
    c->imaLogo = kit::Picture("Logo", panel, "ui/logo", {0, 140});
    c->imaLogo->preserveAspect = true;
    c->txtContent = BodyText(panel, "", {0, -90}, {860, 140}, 36);
    c->buMoregame = LongButton("MoreGame", panel, "ui/button_green", "MORE GAMES", {-210, -260}, {340, 110});
    c->buResetGame = LongButton("ResetGame", panel, "ui/button_red", "RESET GAME", {210, -260}, {340, 110});
}

void BuildNotePopup(GameObject& slot) {
    kit::Cover("Dimmer", &slot.transform, {0, 0, 0, 0.6f});
    const Vec2 size{960, 560};
    Image* note = kit::Panel("Panel", &slot.transform, "ui/note_panel", {0, 0}, size);
    note->raycastTarget = true;
    Transform* panel = &note->gameObject->transform;
    auto* c = slot.AddComponent<Note>();
    c->txtContent = BodyText(panel, "", {0, 50}, {780, 220}, 44);
    c->buDone = LongButton("Done", panel, "ui/button_green", "OK", {-190, -170}, {320, 110});
    c->buBack = LongButton("Back", panel, "ui/button_red", "BACK", {190, -170}, {320, 110});
    c->buBack->isCancel = true;
}

}  // namespace lb
