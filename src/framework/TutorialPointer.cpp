#include "framework/TutorialPointer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Trig.h"
#include "platform/UiInput.h"
#include "platform/UiRect.h"

namespace lb {

namespace {

// "A>B>C" into its names; object names may hold '/' (template paths), never '>'.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const size_t slash = path.find('>');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// A part names an object, or, in double quotes, picks the object one of whose direct children
// shows that text (a list row by the name on it).
bool Matches(const GameObject& obj, std::string_view part) {
    if (part.size() < 2 || part.front() != '"' || part.back() != '"') return obj.name == part;
    const std::string_view text = part.substr(1, part.size() - 2);
    for (const Transform* ch : obj.transform.children())
        if (const Text* t = ch->gameObject->GetComponent<Text>(); t && t->text == text) return true;
    return false;
}

// Whether the ancestors of `obj` hold parts[0 .. n-1] in order, nearest last.
bool AncestorsMatch(const GameObject& obj, const std::vector<std::string_view>& parts, size_t n) {
    const Transform* t = obj.transform.parent();
    while (n > 0 && t) {
        if (Matches(*t->gameObject, parts[n - 1])) --n;
        t = t->parent();
    }
    return n == 0;
}

float OverlapArea(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// A control named by a word on it (START, NIGHTMARE, BUY AMMO, a weapon's row): what a note talks
// about, so what it must not hide. Icons and level numbers do not count.
bool HasWordLabel(const Transform& t, int depth = 2) {
    for (const Transform* ch : t.children()) {
        if (!ch->gameObject->activeSelf()) continue;
        if (const Text* label = ch->gameObject->GetComponent<Text>(); label && label->text.size() >= 3) return true;
        if (depth > 1 && HasWordLabel(*ch, depth - 1)) return true;
    }
    return false;
}

bool IsWithin(const Transform* t, const Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}

Rect BoundsOfPoints(const Vec2* p, int n) {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void Place(UiRect* r, Vec2 center, Vec2 size) {
    if (r) r->Center(center, {std::max(size.x, 0.f), std::max(size.y, 0.f)});
}

}  // namespace

GameObject* TutorialPointer::FindControl(std::string_view _path) {
    const std::vector<std::string_view> parts = Split(_path);
    if (parts.empty()) return nullptr;
    for (const auto& o : Engine::Get().objects()) {
        if (o->destroyed() || !o->activeInHierarchy() || !Matches(*o, parts.back())) continue;
        if (AncestorsMatch(*o, parts, parts.size() - 1)) return o.get();
    }
    return nullptr;
}

bool TutorialPointer::ScreenRectOf(const GameObject& _obj, Vec2 _worldSize, Rect& _out) {
    if (const UiRect* r = _obj.GetComponent<UiRect>(); r && r->canvas()) {
        _out = r->ScreenRect();
        return true;
    }
    const Camera* cam = Camera::main();
    if (!cam) return false;
    Vec2 world[4];
    const SpriteRenderer* sr = _obj.GetComponent<SpriteRenderer>();
    if (!sr || !sr->WorldCorners(world)) {
        const Vec2 c = _obj.transform.position().xy();
        const Vec2 h{_worldSize.x * 0.5f, _worldSize.y * 0.5f};
        world[0] = {c.x - h.x, c.y + h.y};
        world[1] = {c.x + h.x, c.y + h.y};
        world[2] = {c.x + h.x, c.y - h.y};
        world[3] = {c.x - h.x, c.y - h.y};
    }
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = cam->WorldToScreenPoint(world[i]);
    _out = BoundsOfPoints(screen, 4);
    return true;
}

bool TutorialPointer::TargetRect(Rect& _out) const {
    const UiRect* own = gameObject->GetComponent<UiRect>();
    const Canvas* canvas = own ? own->canvas() : nullptr;
    if (!canvas || strTarget.empty()) return false;
    const GameObject* control = FindControl(strTarget);
    Rect screen;
    if (!control || !ScreenRectOf(*control, vWorldSize, screen)) return false;
    const CanvasMapping m = canvas->Mapping();
    if (m.scale <= 0) return false;
    const Vec2 corners[2] = {m.ScreenToCanvas({screen.x, screen.y}),
                             m.ScreenToCanvas({screen.x + screen.w, screen.y + screen.h})};
    _out = BoundsOfPoints(corners, 2);
    return true;
}

void TutorialPointer::OnEnable() { Layout(); }

void TutorialPointer::Update(float /*dt*/) { Layout(); }

void TutorialPointer::Layout() {
    const UiRect* own = gameObject->GetComponent<UiRect>();
    const Canvas* canvas = own ? own->canvas() : nullptr;
    if (!canvas) return;
    const Vec2 size = canvas->size();
    const float left = -size.x * 0.5f, right = size.x * 0.5f, bottom = -size.y * 0.5f, top = size.y * 0.5f;

    Rect target;
    const bool found = TargetRect(target);
    Rect hole{0, 0, 0, 0};  // without a control nothing shows; the spot takes the whole screen
    if (found) hole = {target.x - fPadding, target.y - fPadding, target.w + 2 * fPadding, target.h + 2 * fPadding};
    // Hole edges on whole window pixels: bands meeting on a fractional pixel leave a bright seam.
    const CanvasMapping m = canvas->Mapping();
    auto snapX = [&](float v) { return m.scale > 0 ? (std::round(m.toScreen.tx + v * m.scale) - m.toScreen.tx) / m.scale : v; };
    auto snapY = [&](float v) { return m.scale > 0 ? (m.toScreen.ty - std::round(m.toScreen.ty - v * m.scale)) / m.scale : v; };
    const float hx0 = std::clamp(snapX(hole.x), left, right), hx1 = std::clamp(snapX(hole.x + hole.w), left, right);
    const float hy0 = std::clamp(snapY(hole.y), bottom, top), hy1 = std::clamp(snapY(hole.y + hole.h), bottom, top);

    // The dim: four bands around the hole, so the control itself stays bright.
    auto band = [&](int i, float x0, float y0, float x1, float y1) {
        if (Image* dim = LIST_DIM[static_cast<size_t>(i)])
            Place(dim->rectTransform(), {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, {x1 - x0, y1 - y0});
    };
    for (Image* dim : LIST_DIM)
        if (dim) dim->gameObject->SetActive(found);
    if (found) {
        band(0, left, hy1, right, top);
        band(1, left, bottom, right, hy0);
        band(2, left, hy0, hx0, hy1);
        band(3, hx1, hy0, right, hy1);
    }

    const Vec2 c{(hx0 + hx1) * 0.5f, (hy0 + hy1) * 0.5f};
    const Vec2 hs{hx1 - hx0, hy1 - hy0};
    // The spot is the control itself: a tap in the light around it would move the step on while
    // the control never saw it. The glow's ring sits on the same edge.
    const Vec2 tc{target.x + target.w * 0.5f, target.y + target.h * 0.5f};
    const Vec2 ts{target.w, target.h};
    if (found) {
        Place(tranSpot, tc, ts);
    } else {
        Place(tranSpot, {0, 0}, size);
    }
    if (tranSpot && m_Spot) m_Spot->size = tranSpot->size();

    if (imaGlow) {
        imaGlow->gameObject->SetActive(found);
        if (found) Place(imaGlow->rectTransform(), tc, ts * (1.0f / kGlowRing));
    }

    // The hand points up at the control from below, or down from above near the bottom edge;
    // it bobs in real time so it still moves while the battle is paused.
    const float bob = 14.f * Sin(static_cast<float>(Time::unscaledTime()) * 6.f);
    const bool fromAbove = found && hy0 - 190 < bottom;
    if (tranHand) {
        tranHand->gameObject->SetActive(found);
        if (found) {
            const Vec2 tip = fromAbove ? Vec2{c.x, hy1 - hs.y * 0.1f + bob} : Vec2{c.x, hy0 + hs.y * 0.1f - bob};
            tranHand->SetAnchoredPosition(tip);
            tranHand->transform()->localRotation = fromAbove ? 180.f : 0.f;
        }
    }

    // The text goes on the side of the control with more room, clear of the hand and of the other
    // controls on screen (it must not hide a button the player may be looking for).
    if (tranNote) tranNote->gameObject->SetActive(found);
    if (tranNote && found) {
        const Vec2 ns = tranNote->size();
        auto place = [&](NOTE_SIDE side) {
            Vec2 at{0, 0};
            switch (side) {
                case NOTE_SIDE::below: at = {c.x, hy0 - 190 - ns.y * 0.5f}; break;  // under the hand
                case NOTE_SIDE::above: at = {c.x, hy1 + (fromAbove ? 200.f : 40.f) + ns.y * 0.5f}; break;
                case NOTE_SIDE::left: at = {hx0 - 40 - ns.x * 0.5f, c.y}; break;
                case NOTE_SIDE::right: at = {hx1 + 40 + ns.x * 0.5f, c.y}; break;
                case NOTE_SIDE::automatic: break;
            }
            at.x = std::clamp(at.x, left + ns.x * 0.5f + 20, right - ns.x * 0.5f - 20);
            at.y = std::clamp(at.y, bottom + ns.y * 0.5f + 20, top - ns.y * 0.5f - 20);
            return at;
        };
        const Rect spot{hx0, hy0, hx1 - hx0, hy1 - hy0};
        Rect hand{0, 0, 0, 0};
        if (tranHand) {
            // Pivot at the fingertip (0.457 across, top); turned half round when it points down.
            const Vec2 hs2 = tranHand->size();
            const Vec2 tip = tranHand->anchoredPosition();
            hand = fromAbove ? Rect{tip.x - hs2.x * (1 - 0.457f), tip.y, hs2.x, hs2.y}
                             : Rect{tip.x - hs2.x * 0.457f, tip.y - hs2.y, hs2.x, hs2.y};
        }
        auto covered = [&](Vec2 at) {
            const Rect note{at.x - ns.x * 0.5f, at.y - ns.y * 0.5f, ns.x, ns.y};
            float area = OverlapArea(note, spot) * 4 + OverlapArea(note, hand) * 2;  // the control and the hand matter most
            // A control counts once the note hides much of it; a corner under the note is fine.
            for (const Rect& r : controls_)
                if (const float a = OverlapArea(note, r); a >= r.w * r.h * kHiddenShare) area += a;
            return area;
        };
        // The controls are gathered again now and then, not every frame: popups come and go slowly.
        if (controlsFrame_ == 0 || Time::frameCount() >= controlsFrame_ + kControlsEvery) FindControls(hole);
        NOTE_SIDE side = eNoteSide;
        if (side == NOTE_SIDE::automatic) side = c.y > 0 ? NOTE_SIDE::below : NOTE_SIDE::above;
        Vec2 at = place(side);
        float best = covered(at);
        for (NOTE_SIDE other : {NOTE_SIDE::below, NOTE_SIDE::above, NOTE_SIDE::right, NOTE_SIDE::left}) {
            if (best <= 0) break;
            const Vec2 there = place(other);
            if (const float area = covered(there); area < best) {
                best = area;
                at = there;
            }
        }
        tranNote->SetAnchoredPosition(at);
    }
}

void TutorialPointer::FindControls(const Rect& _hole) {
    controls_.clear();
    controlsFrame_ = std::max<uint64_t>(Time::frameCount(), 1);
    const UiRect* own = gameObject->GetComponent<UiRect>();
    const Canvas* canvas = own ? own->canvas() : nullptr;
    if (!canvas) return;
    const CanvasMapping m = canvas->Mapping();
    const Vec2 size = canvas->size();
    const float screenArea = size.x * size.y;
    const Vec2 mid{_hole.x + _hole.w * 0.5f, _hole.y + _hole.h * 0.5f};
    for (const auto& obj : Engine::Get().objects()) {
        if (obj->destroyed() || !obj->activeInHierarchy() || IsWithin(&obj->transform, transform())) continue;
        const Button* bu = obj->GetComponent<Button>();
        const UiRect* rect = bu && bu->enabled() && bu->interactable() ? obj->GetComponent<UiRect>() : nullptr;
        if (!rect || !HasWordLabel(obj->transform)) continue;
        const Rect sr = rect->ScreenRect();
        // Only a control a press would reach: one under a popup's dimmer does not count.
        if (UiInput::Get().SelectableAt({sr.x + sr.w * 0.5f, sr.y + sr.h * 0.5f}) != bu) continue;
        const Vec2 corners[2] = {m.ScreenToCanvas({sr.x, sr.y}), m.ScreenToCanvas({sr.x + sr.w, sr.y + sr.h})};
        const Rect r = BoundsOfPoints(corners, 2);
        // Boards and list rows that fill much of the screen, and the control being pointed at (or
        // what holds it), are not for the note to keep clear of.
        if (r.w * r.h > screenArea * 0.12f || r.Contains(mid)) continue;
        controls_.push_back(r);
    }
}

}  // namespace lb
