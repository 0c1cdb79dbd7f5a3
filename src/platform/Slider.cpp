/*
 * Keeps a value within 0..1 and shows it by moving only the horizontal anchors of the fill and
 * handle rects. Pointer presses and moves are turned into a value by SetFromPointer and go through
 * SetValue, so a drag tells the listeners just as code does.
 */
#include "platform/Slider.h"

#include "platform/GameObject.h"
#include "platform/UiRect.h"

namespace lb {

void Slider::SetValue(float v) {
    const float before = value_;
    SetValueWithoutNotify(v);
    // Compared after clamping: at 1, setting 1.5 tells nobody.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp01(v);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    if (fillRect) fillRect->SetAnchors({0, fillRect->anchorMin().y}, {value_, fillRect->anchorMax().y});
    if (handleRect) handleRect->SetAnchors({value_, handleRect->anchorMin().y}, {value_, handleRect->anchorMax().y});
}

void Slider::OnEnable() {
    UiSelectable::OnEnable();
    UpdateVisuals();
}

void Slider::SetFromPointer(Vec2 screen) {
    // The value runs along the fill area (the fill's parent), or the slider itself.
    const UiRect* area = nullptr;
    if (fillRect && fillRect->transform()->parent())
        area = fillRect->transform()->parent()->gameObject->GetComponent<UiRect>();
    if (!area) area = gameObject->GetComponent<UiRect>();
    UiAffine m, inv;
    if (!area || !area->LocalToScreen(m) || !m.Invert(inv)) return;
    const Rect r = area->rect();
    if (r.w <= 0) return;
    // A pointer at local x 150 in an area that starts at 50 and is 200 wide gives 0.5; SetValue
    // clamps points beyond either end.
    SetValue((inv.Apply(screen).x - r.x) / r.w);
}

void Slider::OnPointerDown(Vec2 screen) {
    UiSelectable::OnPointerDown(screen);
    if (pressed_) SetFromPointer(screen);
}

void Slider::OnPointerMove(Vec2 screen, bool inside) {
    UiSelectable::OnPointerMove(screen, inside);
    if (pressed_) SetFromPointer(screen);
}

}  // namespace lb
