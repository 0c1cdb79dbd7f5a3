#include "battle/BattlePopups.h"

#include "framework/TheUiManager.h"

namespace lb {

// Without a UI manager (a bare test scene) the request is only kept.
void BattlePopups::ShowPopup(POP_UP _popup, float _delay) {
    requests.push_back({_popup, _delay});
    TheUiManager* ui = TheUiManager::Instance;
    if (!ui) return;
    if (_delay > 0)
        ui->ShowPopup(_popup, _delay);
    else
        ui->ShowPopup(_popup);
}

bool BattlePopups::isShowing() { return TheUiManager::Instance && TheUiManager::Instance->isShowing(); }

void BattlePopups::SetCameraForPopupCanvas(Camera* _camera) {
    popupCamera = _camera;
    if (TheUiManager::Instance) TheUiManager::Instance->SetCameraForPopupCanvas(_camera);
}

}  // namespace lb
