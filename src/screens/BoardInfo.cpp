/*
 * Displays the selected upgrade and switches it on or off. Show stores the selection, rewires both
 * buttons and draws the board, and SetButton acts on that stored selection. After a successful
 * change the board, the upgrade's own button and the star total are redrawn and the record is
 * saved; a refused press leaves before any of that.
 */
#include "screens/BoardInfo.h"

#include <string>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/UpgradeData.h"
#include "screens/ButtonUpgrade.h"
#include "screens/MainCode_Upgrade.h"
#include "screens/ScreenHelpers.h"

namespace lb {

using screens::PlaySound;

void BoardInfo::Show(ButtonUpgrade* _ButtonUpgrade) {
    if (!_ButtonUpgrade) return;
    m_ButtonUpgrade = _ButtonUpgrade;
    // Show runs on each selection and again after each change, so old listeners are dropped first;
    // otherwise one press would run SetButton several times.
    for (Button* bu : {buReset, buUpgrade})
        if (bu) bu->onClick.RemoveAllListeners();
    DATA = TheUpgradeManager::Instance ? TheUpgradeManager::Instance->GetUpgrade(_ButtonUpgrade->eUpgrade) : nullptr;
    if (buReset) buReset->onClick.AddListener([this] { SetButton(buReset); });
    if (buUpgrade) buUpgrade->onClick.AddListener([this] { SetButton(buUpgrade); });
    // Without a definition the previous texts and icon stay on screen, but presses do nothing
    // because SetButton checks DATA.
    if (!DATA) return;

    screens::SetText(txtValueStar, std::to_string(DATA->iStar));
    screens::SetText(txtName, DATA->strName);
    screens::SetText(txtContent, DATA->strContent);
    if (imaStar && MainCode_Upgrade::Instance) imaStar->sprite = MainCode_Upgrade::Instance->sprStar;
    const bool active = DATA->bEQUIPED();
    // The colours tell which action is possible: an active upgrade greys the upgrade button, an
    // inactive one greys the reset button.
    if (imaIcon) imaIcon->sprite = screens::SpriteOf(active ? DATA->sprIcon : DATA->sprIcon_gray);
    if (Image* img = screens::ImageOf(buUpgrade)) img->color = active ? screens::kGrey : Color::White();
    if (Image* img = screens::ImageOf(buReset)) img->color = active ? Color::White() : screens::kGrey;
}

void BoardInfo::SetButton(Button* _bu) {
    if (!DATA || !m_ButtonUpgrade) return;
    if (_bu == buReset) {
        if (!DATA->bEQUIPED()) {
            PlaySound(SOUND::ui_cannot);
            return;
        }
        PlaySound(SOUND::ui_click_next);
        DATA->Remove();
    } else if (_bu == buUpgrade) {
        if (DATA->bEQUIPED()) {
            PlaySound(SOUND::ui_cannot);
            return;
        }
        // A missing data manager counts as release. In any other mode the star budget is not
        // checked.
        const bool release = !TheDataManager::Instance || TheDataManager::Instance->eMode == MODE::Release;
        // Having exactly the cost is enough: with 3 stars available an upgrade costing 3 passes
        // and one costing 4 is refused.
        if (release && MainCode_Upgrade::AvailableStars() < DATA->iStar) {
            PlaySound(SOUND::ui_cannot);
            screens::ShowNote("no_enought_star_to_upgrade");
            return;
        }
        PlaySound(SOUND::ui_click_next);
        DATA->Upgrade();
    } else {
        return;
    }
    ButtonUpgrade* shown = m_ButtonUpgrade;
    // Redrawn only after the flag has changed, since both the board and the button choose their
    // icon from it.
    Show(shown);
    shown->Init();
    if (MainCode_Upgrade::Instance) MainCode_Upgrade::Instance->UpdateTextStar();
    screens::SaveRecord();
}

}  // namespace lb
