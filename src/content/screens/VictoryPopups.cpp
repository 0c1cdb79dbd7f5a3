#include "content/screens/VictoryPopups.h"

#include "content/screens/ScreenKit.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/UiRect.h"
#include "screens/Gameover.h"
#include "screens/Victory.h"
#include "screens/VictoryReward.h"

namespace lb {

namespace {

Button* LongButton(const std::string& name, Transform* parent, const char* sprite, const std::string& label,
                   Vec2 pos, Vec2 size = {320, 110}) {
    Button* bu = kit::MakeButton(name, parent, sprite, pos, size);
    kit::ButtonLabel(bu, label, 48);
    return bu;
}

// The turning light burst behind a picture.
Transform* Ray(Transform* parent, Vec2 pos, float size) {
    Image* ray = kit::Picture("Ray", parent, "ui/ray", pos, {size, size});
    ray->color = {1, 0.92f, 0.6f, 0.85f};
    return &ray->gameObject->transform;
}

}  // namespace

void BuildVictoryPopup(GameObject& slot) {
    const Vec2 size{1160, 760};
    Transform* panel = kit::PopupBody(slot, size, "VICTORY!");
    auto* c = slot.AddComponent<Victory>();
    c->m_tranOfRay = Ray(panel, {0, 60}, 720);
    c->txtLevel = kit::Label("Level", panel, "LEVEL 1", {0, 250}, {600, 80}, 60, true, kit::kInk);
    const Vec2 spots[] = {{-270, 30}, {0, 70}, {270, 30}};
    for (int i = 0; i < 3; ++i) {
        Image* empty = kit::Picture("StarSlot" + std::to_string(i), panel, "ui/star_big_empty", spots[i]);
        c->LIST_STAR.push_back(kit::Picture("Star", &empty->gameObject->transform, "ui/star_big", {0, 0}));
    }
    c->buContinue = LongButton("Continue", panel, "ui/button_green", "CONTINUE", {0, -250}, {380, 116});
    c->buRate = LongButton("Rate", panel, "ui/button_yellow", "RATE US", {-400, -250}, {240, 104});
    c->buShare = kit::MakeButton("Share", panel, "ui/btn_share", {340, -250});
    c->buLeaderboard = kit::MakeButton("Leaderboard", panel, "ui/btn_leaderboard", {470, -250});
}

void BuildRewardPopup(GameObject& slot) {
    // The size of the victory popup it often covers, so that none of that one's buttons show.
    const Vec2 size{1160, 760};
    Transform* panel = kit::PopupBody(slot, size, "REWARD");
    auto* c = slot.AddComponent<VictoryReward>();
    c->m_tranOfRay = Ray(panel, {0, 90}, 620);
    c->imaIcon = kit::Picture("Icon", panel, "icons/reward_gem_pile", {0, 90}, {220, 220});
    c->imaIcon->preserveAspect = true;
    c->txtContent = kit::Label("Content", panel, "", {0, -110}, {820, 90}, 56, true, kit::kInk);
    c->txtContent->wrap = true;
    c->buReceive = LongButton("Receive", panel, "ui/button_green", "RECEIVE", {0, -250}, {360, 116});
    c->buX2Gem = kit::MakeButton("X2Gem", panel, "ui/button_yellow", {300, -250}, {184, 104});
    kit::Picture("Video", &c->buX2Gem->gameObject->transform, "icons/video", {-42, 0}, {64, 56});
    kit::ButtonLabel(c->buX2Gem, "X2", 50, {34, 0});
}

void BuildGameoverPopup(GameObject& slot) {
    const Vec2 size{1100, 600};
    Transform* panel = kit::PopupBody(slot, size, "GAME OVER");
    auto* c = slot.AddComponent<Gameover>();
    kit::Picture("Fallen", panel, "icons/defense_home_grey", {0, 90});
    kit::Label("Content", panel, "The barricade has fallen!", {0, -40}, {900, 70}, 40, false, kit::kInk);
    c->buShop = LongButton("Shop", panel, "ui/button_yellow", "SHOP", {-330, -190}, {290, 110});
    c->buLevelSelection = LongButton("LevelSelection", panel, "ui/button_red", "LEVELS", {0, -190}, {290, 110});
    c->buReplay = LongButton("Replay", panel, "ui/button_green", "REPLAY", {330, -190}, {290, 110});
}

}  // namespace lb
