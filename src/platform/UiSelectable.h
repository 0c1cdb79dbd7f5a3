#pragma once
// Base of the widgets the pointer presses (Button, Slider): the interactable switch and the
// colour tint of the target graphic for the normal, pressed and disabled looks. The UI input
// system sends the pointer events.
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class UiGraphic;

class UiSelectable : public Component {
public:
    struct ColorBlock {
        Color normal = Color::White();
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.55f, 0.55f, 0.55f, 1};  // grey, still opaque
    };

    // The graphic that shows the tint; nullptr: the first graphic of this object.
    UiGraphic* targetGraphic = nullptr;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Pressed and the pointer still over it (the pressed look).
    bool isPressed() const { return pressed_ && inside_; }
    // Puts the tint for the current state on the target graphic (after changing `colors`).
    void RefreshTint();

    // ---- from the UI input system -----------------------------------------------------------
    // `screen` is the pointer in window pixels; `inside`: this widget is the one under it.
    virtual void OnPointerDown(Vec2 screen);
    virtual void OnPointerMove(Vec2 screen, bool inside);
    virtual void OnPointerUp(Vec2 screen, bool inside);
    // A drag of the scroll view under the finger took the gesture over: no click any more.
    virtual void OnPressCancelled();

protected:
    explicit UiSelectable(bool interactable = true) : interactable_(interactable) {}
    ~UiSelectable() override;
    void OnEnable() override;   // shows the tint of the current state
    void OnDisable() override;  // drops a press in progress

    bool pressed_ = false;  // a press began on this widget and is not over
    bool inside_ = false;   // the pointer is over it during that press

private:
    UiGraphic* Target() const;
    bool interactable_;
};

}  // namespace lb
