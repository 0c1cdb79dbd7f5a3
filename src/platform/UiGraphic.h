#pragma once
// Base of the UI elements that draw (Image, Text). A graphic fills its object's UiRect; the canvas
// draws graphics in hierarchy order and asks them whether they catch the pointer.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/UiAffine.h"

namespace lb {

class RenderDevice;
class UiRect;

class UiGraphic : public Component {
public:
    Color color = Color::White();
    // Whether the element can be under the pointer at all. Even then a graphic whose colour is
    // fully transparent lets the pointer through (the faded-out loading cover must).
    bool raycastTarget = true;
    // Set by a button or slider for its press and disabled looks; multiplies `color`.
    Color tint = Color::White();

    Color drawColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }
    bool CatchesPointer() const { return raycastTarget && color.a > 0; }
    // The rect of this object (nullptr when it has none: the graphic is then empty).
    UiRect* rectTransform() const;

    // Called by the canvas while it draws: `toScreen` maps this object's local space to window
    // pixels and `rect` is its rectangle in that space; `canvasScale` is the canvas's own window
    // pixels per reference pixel, without the scales of the element and its parents.
    virtual void DrawUi(RenderDevice& dev, const UiAffine& toScreen, const Rect& rect, float canvasScale) = 0;
};

}  // namespace lb
