#include "screens/SetAsideNotice.h"

#include <filesystem>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "progress/TheDataManager.h"
#include "screens/ScreenCalls.h"

namespace lb {

void SetAsideNotice::Start() {
    for (Button* bu : {buRestore, buClose})
        if (bu) bu->onClick.AddListener([this, bu] { SetButton(bu); });
    TheDataManager* dm = TheDataManager::Instance;
    const std::optional<TheDataManager::SetAsideSave> aside = dm ? dm->setAside() : std::nullopt;
    if (objNotice) objNotice->SetActive(aside.has_value());
    if (!aside) return;
    const bool restorable = aside->restorable;
    if (txtContent) txtContent->text = restorable ? kFoundText : kUnreadableText;
    if (txtFile) txtFile->text = "Kept as " + std::filesystem::path(aside->file).filename().string();
    if (buRestore) buRestore->gameObject->SetActive(restorable);
    if (txtClose) txtClose->text = restorable ? "NOT NOW" : "OK";
    screens::Sfx(SOUND::ui_wood_board);
}

void SetAsideNotice::SetButton(Button* _bu) {
    TheDataManager* dm = TheDataManager::Instance;
    if (_bu == buRestore) {
        screens::Sfx(SOUND::ui_click_next);
        const bool back = dm && dm->RestoreSetAside();
        if (txtContent) txtContent->text = back ? kRestoredText : kNotRestoredText;
        if (back && txtFile) txtFile->text.clear();
        if (buRestore) buRestore->gameObject->SetActive(false);
        if (txtClose) txtClose->text = "OK";
        if (!back && dm) dm->DismissSetAside();
    } else if (_bu == buClose) {
        screens::Sfx(SOUND::ui_click_back);
        if (dm) dm->DismissSetAside();
        if (objNotice) objNotice->SetActive(false);
    }
}

}  // namespace lb
