#include "battle/BattlePopups.h"

namespace lb {

void BattlePopups::ShowPopup(POP_UP _popup, float _delay) { requests.push_back({_popup, _delay}); }

bool BattlePopups::isShowing() { return false; }

void BattlePopups::SetCameraForPopupCanvas(Camera* _camera) { popupCamera = _camera; }

}  // namespace lb
