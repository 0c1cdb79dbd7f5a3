/*
 * Scrolls by measuring content and viewport in the viewport's space, where larger y is higher, and
 * shifting the content's local position. Dragging, the wheel, ScrollIntoView and the glide share
 * MoveContent, and each is followed by the correction that OutOfBounds returns. While a drag
 * lasts, Drag estimates velocity_; after EndDrag, Update uses it up frame by frame.
 */
#include "platform/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/UiAffine.h"
#include "platform/UiInput.h"
#include "platform/UiRect.h"

namespace lb {

namespace {
// Local space of `from` → local space of `to`, an ancestor (false when it is not one).
bool MapUpTo(const Transform* from, const Transform* to, UiAffine& out) {
    out = {};
    for (const Transform* t = from; t; t = t->parent()) {
        if (t == to) return true;
        // Each parent is multiplied on the left, so a point passes through the innermost transform
        // first.
        out = UiAffine::Local(*t) * out;
    }
    return false;
}
}  // namespace

UiRect* ScrollView::View() const { return viewport ? viewport : gameObject->GetComponent<UiRect>(); }

bool ScrollView::CanScroll() const { return vertical && content && View() && isActiveAndEnabled(); }

bool ScrollView::Extents(float& cMin, float& cMax, float& vMin, float& vMax) const {
    const UiRect* view = View();
    if (!content || !view) return false;
    UiAffine m;
    if (!MapUpTo(content->transform(), view->transform(), m)) return false;
    const Rect c = content->rect();
    // Both edges are mapped and then sorted, since a flipped transform can swap them.
    const float y0 = m.Apply({c.x, c.y}).y, y1 = m.Apply({c.x, c.y + c.h}).y;
    cMin = std::min(y0, y1);
    cMax = std::max(y0, y1);
    const Rect v = view->rect();
    vMin = v.y;
    vMax = v.y + v.h;
    return true;
}

float ScrollView::OutOfBounds() const {
    float cMin, cMax, vMin, vMax;
    if (!Extents(cMin, cMax, vMin, vMax)) return 0;
    if (cMax - cMin <= vMax - vMin) return vMax - cMax;  // short content sits at the top
    // With the view at 0 to 100, content at -150 to 90 gives 10 (up), and content at 20 to 300
    // gives -20 (down).
    if (cMax < vMax) return vMax - cMax;
    if (cMin > vMin) return vMin - cMin;
    return 0;
}

void ScrollView::MoveContent(float dy) {
    if (dy == 0 || !content) return;
    // From viewport space to the space of the content's parent.
    Transform& t = *content->transform();
    UiAffine m, inv;
    // `m` leads from the content's parent to the viewport, but the shift has to go the other way.
    // If the scale is zero there is no inverse and nothing moves.
    if (!MapUpTo(t.parent(), View()->transform(), m) || !m.Invert(inv)) return;
    const Vec2 d = inv.ApplyVector({0, dy});
    t.localPosition.x += d.x;
    t.localPosition.y += d.y;
}

void ScrollView::ScrollIntoView(const UiRect& child) {
    const UiRect* view = View();
    UiAffine m;
    if (!vertical || !view || !MapUpTo(child.transform(), view->transform(), m)) return;
    const Rect c = child.rect();
    const float y0 = m.Apply({c.x, c.y}).y, y1 = m.Apply({c.x, c.y + c.h}).y;
    const Rect v = view->rect();
    velocity_ = 0;
    // With the view at 0 to 100, a child at 110 to 130 moves the content by -30, which brings the
    // child's top to 100.
    if (std::max(y0, y1) > v.y + v.h)
        MoveContent(v.y + v.h - std::max(y0, y1));
    else if (std::min(y0, y1) < v.y)
        MoveContent(v.y - std::min(y0, y1));
    MoveContent(OutOfBounds());
}

float ScrollView::verticalNormalizedPosition() const {
    float cMin, cMax, vMin, vMax;
    if (!Extents(cMin, cMax, vMin, vMax)) return 1;
    const float room = (cMax - cMin) - (vMax - vMin);
    if (room <= 0) return 1;
    // Content at -150 to 150 in a view of 0 to 100 has 200 of room, and (0 + 150) / 200 gives
    // 0.75.
    return Clamp01((vMin - cMin) / room);
}

void ScrollView::SetVerticalNormalizedPosition(float v) {
    velocity_ = 0;
    float cMin, cMax, vMin, vMax;
    if (!Extents(cMin, cMax, vMin, vMax)) return;
    const float room = (cMax - cMin) - (vMax - vMin);
    if (room <= 0) {
        MoveContent(vMax - cMax);
        return;
    }
    // The inverse of the getter: works out where the content's bottom should be and moves by the
    // difference.
    MoveContent((vMin - Clamp01(v) * room) - cMin);
}

void ScrollView::BeginDrag(Vec2 screen) {
    dragging_ = true;
    velocity_ = 0;
    lastPointer_ = screen;
}

void ScrollView::Drag(Vec2 screen) {
    if (!dragging_) return;
    const Vec2 delta = screen - lastPointer_;
    // Updated before the checks below, so movement refused now is not made up later in one jump.
    lastPointer_ = screen;
    const UiRect* view = View();
    UiAffine m, inv;
    if (!CanScroll() || !view->LocalToScreen(m) || !m.Invert(inv)) return;
    float cMin, cMax, vMin, vMax;
    if (!Extents(cMin, cMax, vMin, vMax)) return;
    const float before = cMax;
    MoveContent(inv.ApplyVector(delta).y);
    MoveContent(OutOfBounds());
    Extents(cMin, cMax, vMin, vMax);
    // Follow the finger's recent speed, smoothed over a few frames.
    const float dt = Time::unscaledDeltaTime();
    if (dt > 0) {
        // Measured from where the content really went after the correction, so pulling against an
        // end brings the speed towards zero.
        const float now = (cMax - before) / dt;
        // At 60 frames a second the new speed weighs about a sixth; from a tenth of a second
        // upwards it replaces the old one.
        velocity_ += (now - velocity_) * std::min(1.f, dt * 10);
    }
}

void ScrollView::EndDrag() { dragging_ = false; }

void ScrollView::Scroll(float steps) {
    if (!CanScroll()) return;
    velocity_ = 0;
    // Positive steps go towards the top, which means moving the content down, hence the minus.
    MoveContent(-steps * scrollSensitivity);
    MoveContent(OutOfBounds());
}

void ScrollView::Update(float) {
    if (!content || !View()) return;
    const float dt = Time::unscaledDeltaTime();
    if (!dragging_ && velocity_ != 0) {
        if (inertia && dt > 0 && vertical) {
            MoveContent(velocity_ * dt);
            // Raising to dt makes the slowdown independent of frame rate: at 0.135, a speed of
            // 1000 is about 367 after half a second and 135 after a whole one.
            velocity_ *= std::pow(decelerationRate, dt);
            // The decay alone would never reach zero.
            if (std::fabs(velocity_) < 1) velocity_ = 0;
        } else {
            velocity_ = 0;
        }
    }
    // Checked even without movement, so content that changed its size is brought back too.
    const float fix = OutOfBounds();
    if (fix != 0) {
        MoveContent(fix);
        if (!dragging_) velocity_ = 0;  // ran into an end
    }
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = 0;
    UiInput::Get().Forget(this);
}

}  // namespace lb
