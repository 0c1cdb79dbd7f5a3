/*
 * Builds the title screen: a backdrop, a loading group and a logo group with the buttons, all
 * wired into MainCode_Menu. Neither group is switched off here; the menu receives each as one
 * object and can show or hide it as a whole. The notice about a save set aside is added last, so
 * it lies over both.
 */
#include "content/screens/MenuScene.h"

#include "content/screens/SaveNotices.h"
#include "content/screens/ScreenKit.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/UiRect.h"
#include "screens/MainCode_Menu.h"

namespace lb {

void BuildMenuScene() {
    Camera* cam = kit::MainCamera();
    Canvas* canvas = kit::ScreenCanvas(cam);
    Transform* root = &canvas->gameObject->transform;
    kit::Picture("Backdrop", root, "title/backdrop", {0, 0}, {1920, 1080});

    auto* menu = GameObject::Create("MainCode_Menu")->AddComponent<MainCode_Menu>();
    menu->m_Camera = cam;

    UiRect* loading = kit::Node("LoadingPopup", root, {0, -360}, {900, 160});
    menu->objLoadingPopup = loading->gameObject;
    Text* word = kit::Label("Loading", &loading->gameObject->transform, "LOADING...", {0, 70}, {600, 70}, 56, true);
    word->outlineWidth = 3;
    // The empty bar goes in first and the fill over it at the same centre; with no size given,
    // each takes its sprite's own.
    kit::Picture("Back", &loading->gameObject->transform, "title/loading_back", {0, 0});
    menu->imaLoadingRender = kit::Picture("Fill", &loading->gameObject->transform, "title/loading_fill", {0, 0});
    // As a filled image the bar is drawn only up to fillAmount, so progress is shown by raising
    // that value from 0 to 1 and not by resizing the image.
    menu->imaLoadingRender->type = Image::Type::Filled;
    menu->imaLoadingRender->fillAmount = 0;

    UiRect* logo = kit::Node("LogoGame", root, {0, 0}, {1920, 1080});
    menu->objLogoGame = logo->gameObject;
    kit::Picture("Logo", &logo->gameObject->transform, "title/logo", {0, 170});
    menu->buPlay = kit::MakeButton("Play", &logo->gameObject->transform, "title/play", {0, -270});
    menu->buLeaderboard = kit::MakeButton("Leaderboard", &logo->gameObject->transform, "ui/btn_leaderboard", {840, -440});

    BuildSetAsideNotice(root);
}

}  // namespace lb
