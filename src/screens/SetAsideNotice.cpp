/*
 * Asks the data manager once, in Start, whether a save was set aside, and shows either a restore
 * choice or a message with OK alone. SetButton then carries out the choice through the data
 * manager. After a restore attempt the notice stays open with the result, and OK closes it.
 */
#include "screens/SetAsideNotice.h"

#include <filesystem>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "progress/TheDataManager.h"
#include "screens/ScreenCalls.h"

namespace lb {

void SetAsideNotice::Start() {
    for (Button* bu : {buRestore, buClose, buOk})
        if (bu) bu->onClick.AddListener([this, bu] { SetButton(bu); });
    TheDataManager* dm = TheDataManager::Instance;
    const std::optional<TheDataManager::SetAsideSave> aside = dm ? dm->setAside() : std::nullopt;
    // Also hides the notice when there is nothing to report, whatever state the scene left it in.
    if (objNotice) objNotice->SetActive(aside.has_value());
    if (!aside) return;
    const bool restorable = aside->restorable;
    if (txtContent) txtContent->text = restorable ? kFoundText : kUnreadableText;
    // Shows the file name without its folders: "saves/old.dat" would read "Kept as old.dat".
    if (txtFile) txtFile->text = "Kept as " + std::filesystem::path(aside->file).filename().string();
    ShowChoice(restorable);
    screens::Sfx(SOUND::ui_wood_board);
}

void SetAsideNotice::ShowChoice(bool _restorable) {
    if (buRestore) buRestore->gameObject->SetActive(_restorable);
    if (buClose) buClose->gameObject->SetActive(_restorable);
    if (buOk) buOk->gameObject->SetActive(!_restorable);
}

void SetAsideNotice::SetButton(Button* _bu) {
    TheDataManager* dm = TheDataManager::Instance;
    if (_bu == buRestore) {
        screens::Sfx(SOUND::ui_click_next);
        const bool back = dm && dm->RestoreSetAside();
        if (txtContent) txtContent->text = back ? kRestoredText : kNotRestoredText;
        if (back && txtFile) txtFile->text.clear();
        // Whether or not the restore worked, only OK is left, so restore cannot be pressed a
        // second time.
        ShowChoice(false);
        if (!back && dm) dm->DismissSetAside();
    } else if (_bu == buClose || _bu == buOk) {
        screens::Sfx(_bu == buOk ? SOUND::ui_click_next : SOUND::ui_click_back);
        if (dm) dm->DismissSetAside();
        if (objNotice) objNotice->SetActive(false);
    }
}

}  // namespace lb
