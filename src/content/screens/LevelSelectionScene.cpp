/*
 * Builds the level-selection screen: backdrop, an animated board with one page of level buttons,
 * the bars around it and the difficulty popup. The builders only create and place widgets and
 * store them in MainCode_LevelSelection and its m_DifficuftPopup, together with the sprites for
 * the states a button can take. Creation order matters, since what comes later lies on top: the
 * ray goes in before the level buttons, and the popup comes last.
 */
#include "content/screens/LevelSelectionScene.h"

#include <string>

#include "content/TitleRibbon.h"
#include "content/screens/MetaWidgets.h"
#include "content/screens/ScreenKit.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/UiRect.h"
#include "screens/BoardAnimation.h"
#include "screens/ButtonLevel.h"
#include "screens/MainCode_LevelSelection.h"

namespace lb {

namespace {

const Sprite* SpriteAt(const char* path) { return Resources::Load<Sprite>(path); }

// The explicit size overrides the sprite's own, so the plain and the locked sprite fill the same
// rectangle. The caption sits 44 to the right of the button's centre.
Button* DifficultyButton(const std::string& name, Transform* parent, const char* sprite, const char* label, Vec2 pos) {
    Button* bu = kit::MakeButton(name, parent, sprite, pos, {320, 110});
    kit::ButtonLabel(bu, label, 46, {44, 0});
    return bu;
}

void BuildDifficultyPopup(MainCode_LevelSelection& screen, Transform* root) {
    UiRect* popup = kit::Node("PopupDifficuft", root, {0, 0}, {1920, 1080});
    // Replaces the fixed 1920 x 1080 rectangle just given, so the popup and the dimmer inside it
    // follow the size of the root.
    popup->Stretch();
    screen.POPUP_DIFFICUFT = popup->gameObject;
    DifficuftPopup& d = screen.m_DifficuftPopup;

    Transform* slot = &popup->gameObject->transform;
    kit::Cover("Dimmer", slot, {0, 0, 0, 0.6f});
    const Vec2 size{1320, 780};
    // The panel's top edge is at 10 + 390 = 400 above the screen's centre, which is the height
    // passed to TitleRibbonY below. The 10 subtracted afterwards turns the answer into the panel's
    // own space, so moving the panel means changing all three tens.
    Image* panelImage = kit::Panel("Panel", slot, "ui/popup_frame", {0, 10}, size);
    // Panel leaves presses switched off; turned on here so that a press on the panel does not go
    // through to what lies under it.
    panelImage->raycastTarget = true;
    Transform* panel = &panelImage->gameObject->transform;
    // The panel sits 10 above the centre; its ribbon covers the screen's own.
    Image* ribbon = kit::Panel("Ribbon", panel, "ui/title_ribbon", {0, TitleRibbonY(10 + size.y * 0.5f) - 10},
                               kTitleRibbonSize);
    d.txtLevel = kit::Label("Title", &ribbon->gameObject->transform, "LEVEL 1", {0, 8}, {560, 100}, 64, true);
    d.txtLevel->shadowOffset = {0, -3};

    // The popup shows the chosen level's own battlefield: only that one is read, as it opens.
    d.sprBackgroundLevel = kit::Picture("Preview", panel, "", {-300, 90}, {456, 256});
    // Both pictures start without a sprite, so their size has to be given: there is nothing to
    // take it from. They share one rectangle, and the 480 x 280 frame created after them reaches
    // 12 beyond it on each side.
    d.sprFrameBackground = kit::Picture("PreviewFrame", panel, "", {-300, 90}, {456, 256});
    d.sprBackgroundLevel->showsWhenLoaded = d.sprFrameBackground->showsWhenLoaded = true;
    kit::Panel("Frame", panel, "ui/preview_frame", {-300, 90}, {480, 280});
    d.imaStarOfLevel = kit::Picture("Stars", panel, "ui/stars_0", {-300, -150});

    d.buEasy = DifficultyButton("Easy", panel, "ui/difficulty_easy", "EASY", {300, 200});
    d.buNormal = DifficultyButton("Normal", panel, "ui/difficulty_normal_lock", "NORMAL", {300, 60});
    d.buNightmare = DifficultyButton("Nightmare", panel, "ui/difficulty_nightmare_lock", "NIGHTMARE", {300, -80});
    // Starts exactly on the Easy button. Picture makes no press target, so the marker can lie over
    // a difficulty button without blocking it.
    d.m_tranOfButtonChoose = &kit::Picture("Choose", panel, "ui/select_frame", {300, 200})->gameObject->transform;
    d.buStart = kit::MakeButton("Start", panel, "ui/button_green", {300, -260}, {340, 116});
    kit::ButtonLabel(d.buStart, "START", 56);
    d.buClose = kit::MakeButton("Close", panel, "ui/btn_close", {size.x * 0.5f - 40, size.y * 0.5f - 40});
    d.buClose->isCancel = true;

    // Normal and Nightmare were built with their locked faces; these pairs let the popup swap a
    // face without loading anything. Easy has no locked version.
    d.sprButton_Normal = SpriteAt("ui/difficulty_normal");
    d.sprButton_Normal_lock = SpriteAt("ui/difficulty_normal_lock");
    d.sprButton_Nightmare = SpriteAt("ui/difficulty_nightmare");
    d.sprButton_Nightmare_lock = SpriteAt("ui/difficulty_nightmare_lock");
    d.SPRITE_OF_ZERO_STAR = SpriteAt("ui/stars_0");
    // Index 0 is one star, so n stars are found at n - 1; zero stars has its own field above.
    // SPRITE_OF_LEVEL on the screen is ordered in the same way.
    d.LIST_STAR_SPRITE = {SpriteAt("ui/stars_1"), SpriteAt("ui/stars_2"), SpriteAt("ui/stars_3")};
}

}  // namespace

void BuildLevelSelectionScene() {
    Camera* cam = kit::MainCamera();
    Canvas* canvas = kit::ScreenCanvas(cam);
    Transform* root = &canvas->gameObject->transform;
    Image* backdrop = kit::Picture("Backdrop", root, "title/backdrop", {0, 0}, {1920, 1080});
    backdrop->color = {0.7f, 0.7f, 0.75f, 1};

    // The component exists before its references do. They are filled in from here to the end of
    // the builder, so its code can rely on them only after that.
    auto* screen = GameObject::Create("MainCode_LevelSelection")->AddComponent<MainCode_LevelSelection>();
    screen->m_Camera = cam;
    screen->sprCurrentLevelSprite = SpriteAt("ui/level_open");
    screen->sprLockedLevelSprite = SpriteAt("ui/level_locked");
    screen->SPRITE_OF_LEVEL = {SpriteAt("ui/level_star1"), SpriteAt("ui/level_star2"), SpriteAt("ui/level_star3")};

    Image* board = kit::Picture("LevelBoard", root, "ui/board_large", {0, -50});
    // The animation sits on the board, so the ray and the level buttons below it belong to the
    // animated object, while the ribbon, the map arrows and the page counter hang on the root and
    // stay outside it.
    screen->m_animatorOfLevelBoard = board->gameObject->AddComponent<BoardAnimation>();
    Transform* boardT = &board->gameObject->transform;
    Image* ribbon = kit::Panel("Ribbon", root, "ui/title_ribbon", {0, kTitleRibbonY}, kTitleRibbonSize);
    Text* title = kit::Label("Title", &ribbon->gameObject->transform, "SELECT LEVEL", {0, 8}, {640, 100}, 66, true);
    title->shadowOffset = {0, -3};

    // A child of the board and not of the button group, whose centre lies 10 lower: a button's
    // position within the group is not the same point in the ray's space.
    Image* ray = kit::Picture("Ray", boardT, "ui/ray", {0, 0}, {320, 320});
    ray->color = {1, 0.9f, 0.5f, 0.9f};
    screen->tranRay = &ray->gameObject->transform;

    UiRect* group = kit::Node("GroupLevelButtons", boardT, {0, -10}, {1300, 720});
    screen->GROUP_LEVEL_BUTTONS = &group->gameObject->transform;
    // The group's children are the level buttons alone, in page order, so a child's index is its
    // place on the page. Keep other widgets out of the group.
    for (int i = 0; i < MainCode_LevelSelection::kLevelsPerPage; ++i) {
        // Five columns, filled row by row from the top left. Index 7 gives column 2, row 1, so x =
        // -500 + 500 = 0 and y = 225 - 225 = 0, the middle of the group.
        const int col = i % 5, row = i / 5;
        Button* bu = kit::MakeButton("Level" + std::to_string(i + 1), screen->GROUP_LEVEL_BUTTONS, "ui/level_open",
                                     {-500.f + 250.f * col, 225.f - 225.f * row});
        // Left empty because the same button stands for a different level on each page;
        // ButtonLevel gets the text below.
        Text* number = kit::Label("Number", &bu->gameObject->transform, "", {0, 32}, {140, 70}, 58, true);
        number->outlineWidth = 3;
        auto* level = bu->gameObject->AddComponent<ButtonLevel>();
        level->txtLevel = number;
    }

    screen->buMapBack = kit::MakeButton("MapBack", root, "ui/btn_prev", {-820, -50});
    screen->buMapNext = kit::MakeButton("MapNext", root, "ui/btn_next", {820, -50});
    kit::Picture("CountMapBoard", root, "ui/hud_board", {0, -500}, {240, 76});
    screen->txtCountMap = kit::Label("CountMap", root, "1/1", {0, -500}, {240, 76}, 50, true);

    // Top bar: stars and gems at the left, shop, video and settings at the right.
    Image* stars = kit::Picture("StarBoard", root, "ui/star_board", {-790, 480});
    screen->txtTotalStar = kit::Label("TotalStar", &stars->gameObject->transform, "0", {40, 0}, {170, 80}, 52, true);
    // Unlike its neighbours, this call counts from the top-left corner: the 320 x 88 board at
    // (340, 16) has its centre at (500, 60), which is (-460, 480) from the screen's centre, level
    // with the star board.
    meta::BuildGemBoard(root, 340, 16);  // top-left corner, mock-up pixels
    screen->buShop = kit::MakeButton("Shop", root, "ui/btn_shop", {600, 470});
    screen->buVideoReward = kit::MakeButton("VideoReward", root, "ui/btn_free_gem", {740, 470});
    screen->buSetting = kit::MakeButton("Setting", root, "ui/btn_settings", {880, 470});
    screen->buUpgrade = kit::MakeButton("Upgrade", root, "ui/btn_upgrade", {860, -460});
    kit::Label("UpgradeLabel", &screen->buUpgrade->gameObject->transform, "UPGRADE", {-150, 0}, {200, 60}, 44, true)
        ->outlineWidth = 3;
    screen->buBugReport = kit::MakeButton("BugReport", root, "ui/btn_bug", {-860, -460});

    // Has to stay last, so that the dimmer and the panel cover everything built above.
    BuildDifficultyPopup(*screen, root);
}

}  // namespace lb
