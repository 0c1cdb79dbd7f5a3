/*
 * Turns a completed press into onClick, through the same check that a direct Click uses.
 */
#include "platform/Button.h"

#include "platform/UiFocus.h"

namespace lb {

Button::~Button() { UiFocus::ForgetIfAlive(this); }

void Button::Click() {
    if (isActiveAndEnabled() && interactable()) onClick.Invoke();
}

void Button::OnPointerUp(Vec2 screen, bool inside) {
    // Worked out before the base class handles the release and can change pressed_.
    const bool clicks = pressed_ && inside && interactable();
    UiSelectable::OnPointerUp(screen, inside);
    if (clicks) Click();
}

}  // namespace lb
