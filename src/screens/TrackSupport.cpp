/*
 * Shows the name and owned count of one support and selects it in the support panel when clicked.
 * Awake resolves eSupport to its SupportData once, and ShowInfo and the panel work from that
 * pointer afterwards.
 */
#include "screens/TrackSupport.h"

#include <string>

#include "platform/Button.h"
#include "platform/Text.h"
#include "progress/SupportData.h"
#include "progress/TheWeaponManager.h"
#include "screens/MainCode_Weapon.h"
#include "screens/MainPanelSupport.h"
#include "screens/ScreenHelpers.h"
#include "screens/ServiceHooks.h"

namespace lb {

namespace {

MainPanelSupport* Panel() {
    return MainCode_Weapon::Instance ? MainCode_Weapon::Instance->m_MainPanelSupport : nullptr;
}

}  // namespace

void TrackSupport::Awake() {
    if (buThis) buThis->onClick.AddListener([this] { ButtonThis(); });
    // Without a weapon manager at this moment SUPPORT_DATA stays null: the name falls back to the
    // enum's own, and ShowInfo leaves the count text untouched.
    SUPPORT_DATA = TheWeaponManager::Instance ? TheWeaponManager::Instance->GetSupport(eSupport) : nullptr;
    // The definition's own name, as the detail panel shows it.
    screens::SetText(txtName, SUPPORT_DATA ? SUPPORT_DATA->strName : std::string(EnumName(eSupport)));
    ShowInfo();
    // Comes last, so the panel receives a row whose SUPPORT_DATA and texts are already filled in.
    if (eSupport == SUPPORT::big_bomb)
        if (MainPanelSupport* panel = Panel()) panel->ShowTrack(this);
}

void TrackSupport::ShowInfo() {
    if (!SUPPORT_DATA || !SUPPORT_DATA->DATA()) return;
    screens::SetText(txtCurrentValue,
                     std::to_string(SUPPORT_DATA->DATA()->iCurrentValue) + "/" + std::to_string(SUPPORT_DATA->iMaxValue));
}

void TrackSupport::ButtonThis() {
    if (!ServiceHooks::TutorialAllows()) return;
    screens::PlaySound(SOUND::ui_wood_board);
    if (MainPanelSupport* panel = Panel()) panel->ShowTrack(this);
}

}  // namespace lb
