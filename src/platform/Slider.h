#pragma once
// A value from 0 to 1 shown by a fill rect (stretched from the left to `value` of its parent,
// the fill area) and an optional handle placed at `value`. Not interactable by default: the game
// uses sliders as HUD bars. When interactable, pressing and dragging sets the value.
#include "platform/UiEvent.h"
#include "platform/UiSelectable.h"

namespace lb {

class UiRect;

class Slider : public UiSelectable {
public:
    Slider() : UiSelectable(false) {}

    UiRect* fillRect = nullptr;    // its horizontal anchors become 0 .. value
    UiRect* handleRect = nullptr;  // its horizontal anchors become value .. value
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamps to 0..1, moves the fill and handle, and tells the listeners if the value changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);

    void OnPointerDown(Vec2 screen) override;
    void OnPointerMove(Vec2 screen, bool inside) override;

protected:
    void OnEnable() override;  // shows the current value

private:
    void UpdateVisuals();
    void SetFromPointer(Vec2 screen);

    float value_ = 0;
};

}  // namespace lb
