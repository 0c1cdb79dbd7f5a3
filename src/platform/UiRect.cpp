/*
 * Computes UI rectangles from anchors, pivot and sizeDelta on demand, asking up the parent chain
 * each time. What is stored is the Transform's localPosition; the anchored position is derived
 * from it and the parent's rectangle. A setter therefore notes the anchored position first,
 * changes the fields, writes the position back and passes its old and new rectangles down to the
 * children, which shift in the same way. Screen coordinates come from multiplying the local
 * transforms below the nearest canvas onto that canvas's mapping.
 */
#include "platform/UiRect.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace lb {

namespace {
void ScreenSize(int& w, int& h) {
    Backend* b = Engine::Get().backend();
    w = b ? b->screenWidth() : 1280;
    h = b ? b->screenHeight() : 720;
}
}  // namespace

Rect BoundsOf(const std::array<Vec2, 4>& c) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

UiRect* UiRect::Create(std::string name, Transform* parent) {
    GameObject* o = GameObject::Create(std::move(name), parent);
    return o->AddComponent<UiRect>();
}

// ---- layout ---------------------------------------------------------------------------------------

Rect UiRect::RectIn(const Rect& p) const {
    // With anchors 0 to 1 across a parent 400 wide and a sizeDelta of -20, the width is 380; a
    // middle pivot puts the left edge at -190.
    const Vec2 s{(anchorMax_.x - anchorMin_.x) * p.w + sizeDelta_.x, (anchorMax_.y - anchorMin_.y) * p.h + sizeDelta_.y};
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 UiRect::AnchorPoint(const Rect& p) const {
    // The anchor box's point under the pivot, so that anchoredPosition 0 puts the pivot there.
    const float fx = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float fy = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {p.x + fx * p.w, p.y + fy * p.h};
}

Rect UiRect::LocalRectOf(const Transform& t) {
    // A UiRect takes precedence over a Canvas on the same object. A node with neither gives an
    // empty rectangle, so its children's anchors all fall on its origin.
    if (const auto* r = t.gameObject->GetComponent<UiRect>()) return r->rect();
    if (const auto* c = t.gameObject->GetComponent<Canvas>()) return c->localRect();
    return {};
}

Rect UiRect::ParentRectOf(const Transform& t) { return t.parent() ? LocalRectOf(*t.parent()) : Rect{}; }

Vec2 UiRect::size() const {
    const Rect r = rect();
    return {r.w, r.h};
}

Rect UiRect::rect() const { return RectIn(ParentRectOf(*transform())); }

Vec2 UiRect::anchoredPosition() const {
    return transform()->localPosition.xy() - AnchorPoint(ParentRectOf(*transform()));
}

// Children need no notice: their positions are relative to this pivot, and the rectangle in local
// space stays the same.
void UiRect::SetAnchoredPosition(Vec2 p) {
    Transform& t = *transform();
    const Vec2 at = AnchorPoint(ParentRectOf(t)) + p;
    t.localPosition.x = at.x;
    t.localPosition.y = at.y;
}

template <class F>
void UiRect::ChangeRect(F&& change) {
    // Both values must be read before the change, as the same localPosition means another anchored
    // position once anchors or pivot differ. A new pivot alone also affects children: at width
    // 100, going from 0.5 to 0 moves the centre from 0 to 50 in local space.
    const Rect before = rect();
    const Vec2 anchored = anchoredPosition();
    change();
    SetAnchoredPosition(anchored);
    const Rect after = rect();
    if (!(before == after)) ParentRectChanged(*transform(), before, after);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    ChangeRect([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void UiRect::SetPivot(Vec2 p) {
    ChangeRect([&] { pivot_ = p; });
}

void UiRect::SetSizeDelta(Vec2 s) {
    ChangeRect([&] { sizeDelta_ = s; });
}

void UiRect::SetSize(Vec2 s) {
    const Rect p = ParentRectOf(*transform());
    // RectIn solved for sizeDelta: 380 wanted in a 400 wide parent with anchors 0 to 1 gives -20.
    SetSizeDelta({s.x - (anchorMax_.x - anchorMin_.x) * p.w, s.y - (anchorMax_.y - anchorMin_.y) * p.h});
}

void UiRect::Layout(Vec2 aMin, Vec2 aMax, Vec2 pv, Vec2 pos, Vec2 sd) {
    // The old anchored position is not needed here, and the children are told once, after all
    // fields are set.
    const Rect before = rect();
    anchorMin_ = aMin;
    anchorMax_ = aMax;
    pivot_ = pv;
    sizeDelta_ = sd;
    SetAnchoredPosition(pos);
    const Rect after = rect();
    if (!(before == after)) ParentRectChanged(*transform(), before, after);
}

void UiRect::Stretch(float left, float bottom, float right, float top) {
    // Pivot in the middle: the centre sits halfway between the insets.
    Layout({0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) * 0.5f, (bottom - top) * 0.5f}, {-(left + right), -(bottom + top)});
}

void UiRect::ParentRectChanged(const Transform& parent, const Rect& before, const Rect& after) {
    for (Transform* ch : parent.children())
        if (auto* r = ch->gameObject->GetComponent<UiRect>()) r->OnParentRectChanged(before, after);
}

void UiRect::OnParentRectChanged(const Rect& before, const Rect& after) {
    Transform& t = *transform();
    // The parent already reports its new rectangle, so anchoredPosition() would be wrong here; the
    // old one has to be passed in. A child 20 inside the right edge goes from 180 to 280 when a
    // centred parent grows from 400 to 600.
    const Vec2 anchored = t.localPosition.xy() - AnchorPoint(before);
    const Rect ownBefore = RectIn(before);
    const Vec2 at = AnchorPoint(after) + anchored;
    t.localPosition.x = at.x;
    t.localPosition.y = at.y;
    const Rect ownAfter = RectIn(after);
    // The descent ends at a child whose own rectangle is unchanged, such as one pinned with a
    // fixed size.
    if (!(ownBefore == ownAfter)) ParentRectChanged(t, ownBefore, ownAfter);
}

// ---- screen -------------------------------------------------------------------------------------

Canvas* UiRect::canvas() const {
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject->GetComponent<Canvas>()) return c;
    return nullptr;
}

bool UiRect::ScreenMapOf(const Transform& t, int sw, int sh, UiAffine& out) {
    // The canvas ends the recursion and its mapping replaces its own Transform. On the way back
    // each node's local transform is applied on the right, so a point passes through the innermost
    // one first. On failure `out` is left untouched.
    if (const auto* c = t.gameObject->GetComponent<Canvas>()) {
        out = c->Mapping(sw, sh).toScreen;
        return true;
    }
    if (!t.parent() || !ScreenMapOf(*t.parent(), sw, sh, out)) return false;
    out = out * UiAffine::Local(t);
    return true;
}

bool UiRect::LocalToScreen(UiAffine& out) const {
    int w, h;
    ScreenSize(w, h);
    return ScreenMapOf(*transform(), w, h, out);
}

std::array<Vec2, 4> UiRect::ScreenCorners() const {
    UiAffine m;
    // Without a canvas the result is four zero points, and ScreenRect is then empty; LocalToScreen
    // tells the cases apart.
    if (!LocalToScreen(m)) return {};
    const Rect r = rect();
    return {m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y})};
}

Rect UiRect::ScreenRect() const { return BoundsOf(ScreenCorners()); }

}  // namespace lb
