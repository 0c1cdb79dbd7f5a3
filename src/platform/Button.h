#pragma once
// A button: clicks when the pointer is released over it after a press that began on it.
// Not interactable, it ignores the pointer (and still hides what lies under it) and shows the
// disabled tint on its target graphic.
#include "platform/UiEvent.h"
#include "platform/UiSelectable.h"

namespace lb {

class Button : public UiSelectable {
public:
    UiEvent<> onClick;
    // The back or close button of its screen or popup: Escape, and B on a gamepad, press it.
    bool isCancel = false;

    // Clicks as the pointer would, if the button is active and interactable (keyboard, tutorials).
    void Click();

    void OnPointerUp(Vec2 screen, bool inside) override;
    ~Button() override;  // the focus lets go of it
};

}  // namespace lb
