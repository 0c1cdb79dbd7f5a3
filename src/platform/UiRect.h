#pragma once
// The rectangle of a UI element, laid out inside its parent's rectangle in reference pixels
// (a canvas is 1920 × 1080 of them on a 16:9 view), y up.
//
// Like common engines: the anchors are a min/max pair of fractions of the parent's rectangle.
// Equal anchors pin the element to a point of the parent (centre, an edge, a corner) and the
// element keeps its size; different anchors stretch it with the parent, sizeDelta being what it
// has more (or less, when negative) than the anchored span. The pivot is the point of the element
// (fractions from its bottom-left) that sits at its position.
//
// The Transform's localPosition is where the pivot is, relative to the parent's pivot; rotation
// and scale come from the Transform too, and game code may move the Transform directly.
// anchoredPosition is that position seen from the anchor point instead. When a rectangle changes
// through these setters (or the canvas changes size with the window), it and its children keep
// their anchored positions, so edge-anchored elements stay on their edges.
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/UiAffine.h"

namespace lb {

class Canvas;
class Transform;

class UiRect : public Component {
public:
    // A new object under `parent` with a UiRect (anchored at the parent's centre, 100 × 100).
    static UiRect* Create(std::string name, Transform* parent);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    // These keep anchoredPosition and sizeDelta: the element follows its new anchors.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 p);
    void SetSizeDelta(Vec2 s);
    // Sets sizeDelta so that the rectangle has this size in the parent as it is now.
    void SetSize(Vec2 size);

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);

    // Everything at once: anchors, pivot, then position and sizeDelta.
    void Layout(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);
    // Pinned at the parent's centre with its centre, at `position` from it.
    void Center(Vec2 position, Vec2 size) { Layout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size); }
    // Fills the parent, less the given insets (reference pixels).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // Size in reference pixels, and the rectangle in local space (origin at the pivot).
    Vec2 size() const;
    Rect rect() const;

    // ---- on screen (window pixels, top-left origin; the backend's current window size) --------
    Canvas* canvas() const;
    // False when the element is not under a canvas.
    bool LocalToScreen(UiAffine& out) const;
    // Top-left, top-right, bottom-right, bottom-left of the rectangle.
    std::array<Vec2, 4> ScreenCorners() const;
    // The axis-aligned box around the corners.
    Rect ScreenRect() const;

    // ---- helpers for the canvas and the widgets ---------------------------------------------
    // The rectangle of this element for a given parent rectangle.
    Rect RectIn(const Rect& parentRect) const;
    // The rectangle of any UI node in its own space: a canvas, a UiRect, or an empty one.
    static Rect LocalRectOf(const Transform& t);
    static Rect ParentRectOf(const Transform& t);
    // Local space → window pixels for any node under a canvas, for a window of sw × sh.
    static bool ScreenMapOf(const Transform& t, int sw, int sh, UiAffine& out);
    // Tells the children of `parent` that its rectangle went from `before` to `after`.
    static void ParentRectChanged(const Transform& parent, const Rect& before, const Rect& after);

private:
    Vec2 AnchorPoint(const Rect& parentRect) const;
    void OnParentRectChanged(const Rect& before, const Rect& after);
    template <class F>
    void ChangeRect(F&& change);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

// The window pixel box around four screen points.
Rect BoundsOf(const std::array<Vec2, 4>& corners);

}  // namespace lb
