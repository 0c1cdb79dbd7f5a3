/*
 * Draws one upgrade's button and passes a press on to the information board. Start takes the
 * button and draws it, and BoardInfo calls Init again after switching the upgrade so that the icon
 * follows the new state.
 */
#include "screens/ButtonUpgrade.h"

#include <string>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "progress/TheUpgradeManager.h"
#include "progress/UpgradeData.h"
#include "screens/MainCode_Upgrade.h"
#include "screens/ScreenHelpers.h"

namespace lb {

void ButtonUpgrade::Start() {
    buThis = gameObject->GetComponent<Button>();
    if (buThis) buThis->onClick.AddListener([this] { ClickMe(); });
    // Has to follow the lookup of `buThis`, whose image Init draws on.
    Init();
    // Goes through the same path as a real press, so the first selection also plays the click
    // sound and moves the circle.
    if (eUpgrade == KIND_OF_UPGRADE::zombie_all_speed10) Invoke(&ButtonUpgrade::ClickMe, kFirstSelectionDelay);
}

void ButtonUpgrade::Init() {
    const UpgradeData* d = TheUpgradeManager::Instance ? TheUpgradeManager::Instance->GetUpgrade(eUpgrade) : nullptr;
    if (!d) return;
    screens::SetText(txtValue, std::to_string(d->iStar));
    if (Image* face = screens::ImageOf(buThis)) face->sprite = screens::SpriteOf(d->bEQUIPED() ? d->sprIcon : d->sprIcon_gray);
    if (imaStar && MainCode_Upgrade::Instance) imaStar->sprite = MainCode_Upgrade::Instance->sprStar;
}

void ButtonUpgrade::ClickMe() {
    screens::PlaySound(SOUND::ui_click_next);
    MainCode_Upgrade* screen = MainCode_Upgrade::Instance;
    if (!screen) return;
    // The board keeps this pointer as its current selection and uses it for later redraws.
    screen->m_BoardInfo.Show(this);
    if (screen->tranOfYellowCirle) screen->tranOfYellowCirle->SetPosition(transform()->position());
}

}  // namespace lb
