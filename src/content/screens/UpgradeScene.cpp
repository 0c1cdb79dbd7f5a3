#include "content/screens/UpgradeScene.h"

#include <string>

#include "content/screens/MetaWidgets.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/UiRect.h"
#include "screens/ButtonUpgrade.h"
#include "screens/MainCode_Upgrade.h"

namespace lb {

using namespace meta;

void BuildUpgradeScene() {
    Engine::BuildScope scope;
    Transform* root = ScreenCanvas("CanvasUpgrade", 0.45f);
    Picture("BoardLarge", root, "ui/board_large", 60, 140, 1100, 880)->raycastTarget = false;

    auto* screen = GameObject::Create("MainCode_Upgrade")->AddComponent<MainCode_Upgrade>();
    screen->sprStar = Resources::Load<Sprite>("ui/star_gold");

    // Five columns of four, in upgrade order.
    for (int i = 0; i < EnumCount<KIND_OF_UPGRADE>(); ++i) {
        const auto kind = static_cast<KIND_OF_UPGRADE>(i);
        const float cx = 190 + static_cast<float>(i % 5) * 210;
        const float cy = 260 + static_cast<float>(i / 5) * 200;
        Image* face = Picture(std::string("Upgrade_") + std::string(EnumName(kind)), root, "", cx - 64, cy - 64, 128, 128);
        auto* bu = face->gameObject->AddComponent<Button>();
        bu->targetGraphic = face;
        auto* up = face->gameObject->AddComponent<ButtonUpgrade>();
        up->eUpgrade = kind;
        Transform* t = &face->gameObject->transform;
        up->imaStar = Picture("Star", t, "", 22, 148, 36, 36);
        up->imaStar->raycastTarget = false;
        up->txtValue = Label("Value", t, "", 60, 144, 50, 44, 40);
    }
    Image* ring = Picture("YellowCircle", root, "ui/select_ring", 190 - 78, 260 - 78, 156, 156);
    ring->raycastTarget = false;
    screen->tranOfYellowCirle = &ring->gameObject->transform;

    // The information board.
    Image* note = Picture("BoardInfo", root, "ui/note_panel", 1200, 140, 660, 800);
    Transform* n = &note->gameObject->transform;
    BoardInfo& info = screen->m_BoardInfo;
    info.imaIcon = Picture("Icon", n, "", 230, 120, 200, 200);
    info.imaIcon->raycastTarget = false;
    info.imaStar = Picture("Star", n, "", 250, 330, 60, 60);
    info.imaStar->raycastTarget = false;
    info.txtValueStar = Label("Stars", n, "", 320, 330, 90, 60, 56, kInk, true, TextAlign::Left);
    info.txtName = Label("Name", n, "", 40, 400, 580, 80, 52, kInk);
    info.txtContent = Label("Content", n, "", 60, 480, 540, 170, 30, kInkSoft, false);
    info.txtContent->wrap = true;
    info.buUpgrade = MakeButton("Upgrade", n, "ui/button_green", 60, 660, 250, 104, "UPGRADE", 50);
    info.buReset = MakeButton("Reset", n, "ui/button_red", 350, 660, 250, 104, "RESET", 50);

    Image* stars = Picture("StarBoard", root, "ui/star_board", 820, 24, 280, 88);
    stars->raycastTarget = false;
    screen->txtStar_Yellow = Label("Value", &stars->gameObject->transform, "", 80, 0, 180, 88, 52);
    screen->buBack = MakeButton("Back", root, "ui/btn_back", 30, 20, 120, 120);
    screen->buBack->isCancel = true;
    BuildGemBoard(root, 1540, 24);
    // Scene objects, so a free-gem button hidden for want of a video comes back with the scene.
    BuildFreeGem(root, 1390, 8);
}

}  // namespace lb
