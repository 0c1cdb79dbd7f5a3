/*
 * Shows the player's gem count and opens the shop when pressed. Awake resolves the references not
 * set beforehand, and the counter listens for board updates only between OnEnable and OnDisable.
 */
#include "screens/Board.h"

#include <string>

#include "core/TheEventManager.h"
#include "framework/TheUiManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "screens/ScreenHelpers.h"
#include "screens/ServiceHooks.h"

namespace lb {

void Board::Awake() {
    if (!buButtonThis) buButtonThis = gameObject->GetComponent<Button>();
    // Looks at direct children only and stops at the first that has a Text; if none has one,
    // `txtValue` ends up null.
    if (!txtValue)
        for (Transform* ch : transform()->children())
            if ((txtValue = ch->gameObject->GetComponent<Text>())) break;
    if (buButtonThis) buButtonThis->onClick.AddListener([this] { SetButton(); });
}

void Board::OnEnable() {
    // Drawn once at enabling because updates raised while the counter was disabled were not
    // received.
    ShowValue();
    TheEventManager::OnUpdatedBoard.Add(this, &Board::ShowValue);
}

void Board::OnDisable() { TheEventManager::OnUpdatedBoard.Remove(this, &Board::ShowValue); }

void Board::ShowValue() {
    if (eType == TYPE::gem) screens::SetText(txtValue, std::to_string(screens::Gems()));
}

void Board::SetButton() {
    if (!ServiceHooks::TutorialAllows()) return;
    screens::PlaySound(SOUND::ui_click_next);
    if (eType == TYPE::gem && TheUiManager::Instance) TheUiManager::Instance->ShowPopup(POP_UP::shop);
}

}  // namespace lb
