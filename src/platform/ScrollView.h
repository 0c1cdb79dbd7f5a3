#pragma once
// A vertical scroll list: `content` (a child of `viewport`, usually taller than it) moves up and
// down inside the viewport, which should carry a RectMask so rows outside it neither show nor
// catch the pointer. A drag that starts anywhere on the list (rows, buttons, its background)
// moves the content once it passes a small threshold, and cancels the click of the button under
// the finger; released, the content glides on and slows down. The mouse wheel scrolls too.
// Content never leaves its bounds: its top stays at or above the viewport's top and its bottom at
// or below the viewport's bottom (content shorter than the viewport sits at the top).
//
// It runs in real time, so lists in popups scroll while the game is paused.
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class UiRect;
struct UiAffine;

class ScrollView : public Component {
public:
    UiRect* viewport = nullptr;  // nullptr: this object's rect
    UiRect* content = nullptr;
    bool vertical = true;        // false: the list stays where it is (drags pass to buttons)
    bool inertia = true;
    float decelerationRate = 0.135f;  // part of the speed left after one second of gliding
    float scrollSensitivity = 60;     // reference pixels per wheel step

    // 1: the top of the content is shown, 0: the bottom. Setting it stops any glide.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    float velocity() const { return velocity_; }  // reference pixels per second, content upwards
    void StopMovement() { velocity_ = 0; }
    bool isDragging() const { return dragging_; }

    // ---- from the UI input system (window pixels) --------------------------------------------
    bool CanScroll() const;
    void BeginDrag(Vec2 screen);
    void Drag(Vec2 screen);
    void EndDrag();
    void Scroll(float wheelSteps);  // positive: towards the top
    // Moves the content just enough that `child` (a rect inside it) is wholly in view.
    void ScrollIntoView(const UiRect& child);

protected:
    void Update(float dt) override;  // glide and keep in bounds, in unscaled time
    void OnDisable() override;       // drops a drag in progress

private:
    UiRect* View() const;
    // The content's and the viewport's vertical extents in the viewport's space.
    bool Extents(float& contentMin, float& contentMax, float& viewMin, float& viewMax) const;
    float OutOfBounds() const;  // how far the content must move up to be in bounds
    void MoveContent(float dy);  // in viewport space

    float velocity_ = 0;
    bool dragging_ = false;
    Vec2 lastPointer_{};
};

}  // namespace lb
