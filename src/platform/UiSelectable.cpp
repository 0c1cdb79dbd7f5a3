/*
 * Keeps the press state of a widget and shows it as a tint on the target graphic. Pointer events
 * change the state, then refresh the tint; a press starts only while the widget is interactable.
 */
#include "platform/UiSelectable.h"

#include "platform/GameObject.h"
#include "platform/UiGraphic.h"
#include "platform/UiInput.h"

namespace lb {

UiSelectable::~UiSelectable() { UiInput::ForgetIfAlive(this); }

UiGraphic* UiSelectable::Target() const {
    return targetGraphic ? targetGraphic : gameObject ? gameObject->GetComponent<UiGraphic>() : nullptr;
}

void UiSelectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // Drops the press, so switching back on under a held finger does not revive it.
    if (!value) pressed_ = inside_ = false;
    RefreshTint();
}

void UiSelectable::RefreshTint() {
    UiGraphic* g = Target();
    if (!g) return;
    g->tint = !interactable_ ? colors.disabled : isPressed() ? colors.pressed : colors.normal;
}

void UiSelectable::OnPointerDown(Vec2) {
    if (!interactable_) return;
    pressed_ = inside_ = true;
    RefreshTint();
}

void UiSelectable::OnPointerMove(Vec2, bool inside) {
    // Leaving the widget keeps the press alive, so coming back restores the pressed look.
    if (!pressed_ || inside_ == inside) return;
    inside_ = inside;
    RefreshTint();
}

void UiSelectable::OnPointerUp(Vec2, bool) {
    pressed_ = inside_ = false;
    RefreshTint();
}

void UiSelectable::OnPressCancelled() {
    pressed_ = inside_ = false;
    RefreshTint();
}

void UiSelectable::OnEnable() { RefreshTint(); }

void UiSelectable::OnDisable() {
    pressed_ = inside_ = false;
    UiInput::Get().Forget(this);
    RefreshTint();
}

}  // namespace lb
