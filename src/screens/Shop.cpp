/*
 * Sets up the gem shop when it starts, letting each pack slot initialise itself, and closes the
 * popup on back.
 */
#include "screens/Shop.h"

#include "framework/TheUiManager.h"
#include "platform/Button.h"
#include "screens/ScreenHelpers.h"

namespace lb {

void Shop::Start() {
    if (buBack) buBack->onClick.AddListener([this] { SetButton(buBack); });
    Init_ListIapGem();
}

void Shop::Init_ListIapGem() {
    // Taken by reference so that Init works on the stored slots and not on copies.
    for (IAP_GEM& slot : LIST_IAP_GEM) slot.Init();
}

void Shop::SetButton(Button* _bu) {
    if (_bu != buBack) return;
    screens::PlaySound(SOUND::ui_click_back);
    if (TheUiManager::Instance) TheUiManager::Instance->HidePopup(POP_UP::shop);
}

}  // namespace lb
