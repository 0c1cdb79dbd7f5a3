/*
 * Switches between the armory's tabs. Init has to run on a tab before its first press, because it
 * supplies the owner and the resting position that ButtonThis uses.
 */
#include "screens/PanelManager.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "screens/MainCode_Weapon.h"
#include "screens/ScreenHelpers.h"

namespace lb {

void PanelManager::Init(MainCode_Weapon* _owner) {
    owner_ = _owner;
    if (!buPanel) return;
    vOriginalPosOfButton = buPanel->transform()->position();
    // The listener keeps this object's address, so the owner's LIST_PANEL_MANAGER must not be
    // resized after Init.
    buPanel->onClick.AddListener([this] { ButtonThis(); });
}

void PanelManager::ButtonThis() {
    screens::PlaySound(SOUND::ui_click_next);
    if (!owner_) return;
    for (PanelManager& tab : owner_->LIST_PANEL_MANAGER) {
        const bool chosen = &tab == this;
        if (tab.buPanel) {
            if (Image* img = screens::ImageOf(tab.buPanel)) img->color = chosen ? Color::White() : kUnselected;
            // Computed from the stored position, so repeated presses do not raise a tab further.
            tab.buPanel->transform()->SetPosition(chosen ? tab.vOriginalPosOfButton
                                                         : tab.vOriginalPosOfButton + kUnselectedRaise);
        }
        if (tab.objPanel) tab.objPanel->SetActive(chosen);
    }
}

}  // namespace lb
