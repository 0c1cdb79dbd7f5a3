/*
 * Builds the two messages about the player's save: a popup on the title screen with a choice of
 * buttons, and a strip at the bottom edge on an overlay root of its own. In both, the controlling
 * component sits on an object outside the part it shows and hides, so hiding that part does not
 * switch off the component. The texts start empty and are left for the components to fill.
 */
#include "content/screens/SaveNotices.h"

#include "content/screens/ScreenKit.h"
#include "content/services/OverlayWidgets.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/UiRect.h"
#include "screens/SaveProblemNotice.h"
#include "screens/SetAsideNotice.h"

namespace lb {

void BuildSetAsideNotice(Transform* root) {
    auto* notice = GameObject::Create("SetAsideNotice")->AddComponent<SetAsideNotice>();
    UiRect* slot = kit::Node("SavedGame", root, {0, 0}, {1920, 1080});
    notice->objNotice = slot->gameObject;
    const Vec2 size{1160, 640};
    Transform* panel = kit::PopupBody(*slot->gameObject, size, "SAVED GAME");
    // The message may run over several lines within its 220 height, so wrapping is on; the file
    // line below it has room for one line only.
    notice->txtContent = kit::Label("Content", panel, "", {0, 70}, {980, 220}, 44, false, kit::kInk);
    notice->txtContent->wrap = true;
    notice->txtFile = kit::Label("File", panel, "", {0, -75}, {980, 50}, 30, false, kit::kInk);
    notice->buRestore = kit::MakeButton("Restore", panel, "ui/button_green", {-220, -200}, {360, 110});
    kit::ButtonLabel(notice->buRestore, "RESTORE", 48);
    notice->buClose = kit::MakeButton("Close", panel, "ui/button_red", {220, -200}, {360, 110});
    kit::ButtonLabel(notice->buClose, "NOT NOW", 48);
    // OK spans x -180 to 180 and Restore -400 to -40, so they overlap, as OK does with Close on
    // the other side. The notice can show either the pair or OK alone.
    notice->buOk = kit::MakeButton("Ok", panel, "ui/button_green", {0, -200}, {360, 110});
    kit::ButtonLabel(notice->buOk, "OK", 48);
}

void BuildSaveProblemNotice() {
    GameObject* root = overlay::CreateRoot(SaveProblemNotice::kObjectName);
    auto* notice = root->AddComponent<SaveProblemNotice>();
    // A wooden sign along the bottom edge; it lets every press through to what is under it.
    UiRect* strip = UiRect::Create("Line", &root->transform);
    // Anchor and pivot are both the middle of the bottom edge, so the strip stays 14 above it
    // whatever the window's height.
    strip->Layout({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 14}, {1240, 80});
    auto* board = strip->gameObject->AddComponent<Image>();
    board->sprite = Resources::Load<Sprite>("ui/hud_board");
    board->type = Image::Type::Sliced;
    board->raycastTarget = false;
    notice->txtLine = overlay::Label(&strip->gameObject->transform, "Text", "", false, 32, {0, 2}, {1180, 60},
                                     overlay::kCream);
    notice->objLine = strip->gameObject;
    // Starts hidden. Only the strip is switched off, not the root that carries the notice, which
    // can therefore turn it on again through objLine.
    strip->gameObject->SetActive(false);
}

}  // namespace lb
