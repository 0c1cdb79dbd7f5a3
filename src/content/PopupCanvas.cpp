#include "content/PopupCanvas.h"

#include <string>

#include "content/BlackCamera.h"
#include "content/Popups.h"
#include "content/ReportLink.h"
#include "framework/Loading.h"
#include "framework/TheUiManager.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/UiRect.h"

namespace lb {

namespace {

// The cover: a black block over the whole canvas. It catches the pointer only while it is not
// fully clear (an image of alpha 0 lets it through), so buttons cannot be pressed mid-fade.
void BuildLoadingCover(GameObject& slot) {
    auto* image = slot.AddComponent<Image>();
    image->color = Color::Clear();
    image->raycastTarget = true;
    auto* loading = slot.AddComponent<Loading>();
    loading->imaLoading = image;
    loading->fSetTime = 1;
}

}  // namespace

GameObject* BuildTheUiManager() {
    GameObject* root = GameObject::Create(kUiManagerObject);
    GameObject* canvasObj = GameObject::Create(kPopupCanvasObject, &root->transform);
    auto* canvas = canvasObj->AddComponent<Canvas>();
    canvas->sortingOrder = TheUiManager::kPopupSortingOrder;

    if (!Resources::LoadTemplate(kBlackCameraTemplate)) RegisterBlackCameraTemplate();
    // Fields first: the manager reads its list when it wakes, after this builder.
    auto* manager = root->AddComponent<TheUiManager>();
    manager->m_BlackCamera = Resources::LoadTemplate(kBlackCameraTemplate);
    manager->m_CanvasOfPopup = canvas;
    manager->strLinkReport = ReportLink();

    for (const POP_UP p : EnumValues<POP_UP>()) {
        UiRect* rect = UiRect::Create(std::string(PopupSlotName(p)), &canvasObj->transform);
        rect->Stretch();
        GameObject* slot = rect->gameObject;
        slot->SetActive(false);
        if (p == POP_UP::loading)
            BuildLoadingCover(*slot);
        else if (const PopupBuilder& build = PopupBuilderOf(p))
            build(*slot);
        manager->LIST_POP_UP.push_back(PopUp{p, slot});
    }
    return root;
}

}  // namespace lb
