/*
 * Works out how the reference area lies on a viewport, then uses that mapping to lay out, place,
 * draw and hit-test a tree of UI nodes. MappingFor is the common source: its size drives SyncSize,
 * which tells the children about a change, and its toScreen matrix is multiplied down the tree by
 * DrawNode and RaycastNode. Both walks skip the same children and work out child rectangles in the
 * same way, so a change to one belongs in the other too. A scale of 0 marks an empty viewport and
 * has to be tested before the mapping is used for layout or drawing.
 */
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/RectMask.h"
#include "platform/RenderSystem.h"
#include "platform/UiGraphic.h"
#include "platform/UiInput.h"
#include "platform/UiRect.h"

namespace lb {

namespace {

// Same rounding as the render system's viewport clip, so a mask at the view's edge matches it.
PixelRect ToPixels(const Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Boxes that do not meet get a zero width or height, never a negative one, which DrawNode then
    // tests for.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// All four corners are mapped, because two opposite ones do not give the enclosing box of a
// rotated rectangle.
Rect ScreenBox(const UiAffine& m, const Rect& r) {
    return BoundsOf({m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h}), m.Apply({r.x + r.w, r.y}),
                     m.Apply({r.x, r.y})});
}

// The pointer is only compared with the enabled cameras, never followed, so a camera that was
// destroyed and has left the list counts as none.
bool IsLive(const Camera* c) {
    if (!c) return false;
    const auto& all = Camera::allCameras();
    return std::find(all.begin(), all.end(), c) != all.end();
}

CanvasMapping MappingFor(const Camera* cam, int sw, int sh) {
    CanvasMapping m;
    m.viewport = cam ? cam->pixelRectF(sw, sh) : Rect{0, 0, static_cast<float>(sw), static_cast<float>(sh)};
    if (m.viewport.w <= 0 || m.viewport.h <= 0) return m;
    // The smaller ratio makes the whole reference fit: a 2400 × 1080 viewport gives min(1.25, 1) =
    // 1 and a canvas of 2400 × 1080.
    m.scale = std::min(m.viewport.w / Canvas::kReferenceWidth, m.viewport.h / Canvas::kReferenceHeight);
    m.size = {m.viewport.w / m.scale, m.viewport.h / m.scale};
    // Canvas y points up and window y down, hence the negative scale; the canvas origin lands on
    // the viewport's centre.
    m.toScreen = {m.scale, 0, 0, -m.scale, m.viewport.x + m.viewport.w * 0.5f, m.viewport.y + m.viewport.h * 0.5f};
    if (cam) {
        m.clipped = true;
        m.clip = ToPixels(m.viewport);
    }
    return m;
}

void ScreenSize(int& w, int& h) {
    Backend* b = Engine::Get().backend();
    w = b ? b->screenWidth() : 1280;
    h = b ? b->screenHeight() : 720;
}

uint64_t nextEnableIndex = 1;

}  // namespace

const Camera* Canvas::liveCamera() const { return IsLive(camera) ? camera : nullptr; }

CanvasMapping Canvas::Mapping(int sw, int sh) const { return MappingFor(liveCamera(), sw, sh); }

CanvasMapping Canvas::Mapping() const {
    int w, h;
    ScreenSize(w, h);
    return Mapping(w, h);
}

Vec2 Canvas::size() const {
    SyncSize(Mapping());
    return size_;
}

Rect Canvas::localRect() const {
    const Vec2 s = size();
    return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
}

void Canvas::SyncSize(const CanvasMapping& m) const {
    if (m.scale <= 0) return;  // an empty viewport: keep the last layout
    // The first size is only stored, as there is no earlier rectangle for the children to adapt
    // from.
    if (!sizeKnown_) {
        size_ = m.size;
        sizeKnown_ = true;
        return;
    }
    if (m.size == size_) return;
    const Rect before{-size_.x * 0.5f, -size_.y * 0.5f, size_.x, size_.y};
    // Stored before the children are told, so that a size() call made during their layout finds
    // the sizes equal and does not start it again.
    size_ = m.size;
    UiRect::ParentRectChanged(*transform(), before, {-size_.x * 0.5f, -size_.y * 0.5f, size_.x, size_.y});
}

void Canvas::Refresh() {
    const CanvasMapping m = Mapping();
    if (m.scale <= 0) return;
    SyncSize(m);
    PlaceTransform(m);
}

void Canvas::PlaceTransform(const CanvasMapping& m) {
    Transform& t = *transform();
    Vec2 center{m.viewport.x + m.viewport.w * 0.5f, 0};
    float worldScale = m.scale;
    if (const Camera* cam = liveCamera()) {
        const float ppu = cam->pixelsPerUnit();
        center = cam->transform()->position().xy();
        // A reference pixel covers m.scale window pixels and a world unit covers ppu of them, so
        // scale 1 with ppu 108 gives 1/108.
        worldScale = ppu > 0 ? m.scale / ppu : 1;
    } else {
        int w, h;
        ScreenSize(w, h);
        center.y = static_cast<float>(h) - (m.viewport.y + m.viewport.h * 0.5f);  // y up
    }
    t.SetPosition(Vec3{center, t.position().z});
    t.SetRotation(0);
    const Vec2 ps = t.parent() ? t.parent()->lossyScale() : Vec2{1, 1};
    // The parent's scale is divided out so that the canvas ends up at worldScale whatever it hangs
    // under; a zero parent scale cannot be divided by and is left out.
    t.localScale.x = ps.x != 0 ? worldScale / ps.x : worldScale;
    t.localScale.y = ps.y != 0 ? worldScale / ps.y : worldScale;
}

// ---- drawing ------------------------------------------------------------------------------------

void Canvas::DrawCanvas(RenderDevice& dev, const Camera* cam) {
    Refresh();
    // Built from the camera and device of this turn, whereas Refresh goes by the canvas's own
    // camera and the backend's window.
    const CanvasMapping m = MappingFor(cam, dev.width(), dev.height());
    if (m.scale <= 0) return;
    DrawNode(dev, *transform(), m.toScreen, localRect(), m.clipped ? &m.clip : nullptr, m.scale);
}

void Canvas::DrawNode(RenderDevice& dev, const Transform& t, const UiAffine& m, const Rect& rect,
                      const PixelRect* clip, float scale) {
    // The node's own graphics draw before its mask is set, so a RectMask cuts the children but not
    // the object it sits on.
    for (const auto& c : t.gameObject->components())
        if (auto* g = dynamic_cast<UiGraphic*>(c.get()); g && g->enabled()) g->DrawUi(dev, m, rect, scale);
    if (t.children().empty()) return;
    PixelRect masked;
    const PixelRect* inner = clip;
    if (const auto* mask = t.gameObject->GetComponent<RectMask>(); mask && mask->enabled()) {
        masked = ToPixels(ScreenBox(m, rect));
        if (clip) masked = Intersect(masked, *clip);
        if (masked.w <= 0 || masked.h <= 0) return;  // nothing of the children can show
        inner = &masked;
        dev.SetClip(inner);
    }
    for (const Transform* ch : t.children()) {
        const GameObject& o = *ch->gameObject;
        if (!o.activeSelf() || o.destroyed() || o.GetComponent<Canvas>()) continue;  // a nested canvas draws itself
        const auto* r = o.GetComponent<UiRect>();
        DrawNode(dev, *ch, m * UiAffine::Local(*ch), r ? r->RectIn(rect) : Rect{}, inner, scale);
    }
    // Puts the caller's clip back, so that later siblings are not cut by this mask and the device
    // is not left with a pointer to the local masked.
    if (inner != clip) dev.SetClip(clip);
}

// ---- pointer ------------------------------------------------------------------------------------

UiGraphic* Canvas::Raycast(Vec2 p, int sw, int sh) const {
    const CanvasMapping m = Mapping(sw, sh);
    if (m.scale <= 0 || !m.viewport.Contains(p)) return nullptr;
    return RaycastNode(*transform(), m.toScreen, localRect(), p);
}

UiGraphic* Canvas::RaycastNode(const Transform& t, const UiAffine& m, const Rect& rect, Vec2 p) const {
    // Reverse drawing order: children (last sibling first) lie over their parent.
    const auto* mask = t.gameObject->GetComponent<RectMask>();
    // As in drawing, the mask limits the children only; a point outside it can still hit this
    // node's own graphics below.
    if (!(mask && mask->enabled()) || ScreenBox(m, rect).Contains(p)) {
        const auto& kids = t.children();
        for (size_t i = kids.size(); i-- > 0;) {
            const Transform* ch = kids[i];
            const GameObject& o = *ch->gameObject;
            if (!o.activeSelf() || o.destroyed() || o.GetComponent<Canvas>()) continue;
            const auto* r = o.GetComponent<UiRect>();
            if (UiGraphic* hit = RaycastNode(*ch, m * UiAffine::Local(*ch), r ? r->RectIn(rect) : Rect{}, p)) return hit;
        }
    }
    const auto& comps = t.gameObject->components();
    for (size_t i = comps.size(); i-- > 0;) {
        auto* g = dynamic_cast<UiGraphic*>(comps[i].get());
        if (!g || !g->enabled() || !g->CatchesPointer()) continue;
        // The point is taken back into the node's own space, so rotated and scaled graphics are
        // tested against their plain rectangle. A matrix without an inverse, such as one with zero
        // scale, cannot be hit.
        UiAffine inv;
        if (!m.Invert(inv)) continue;
        if (rect.Contains(inv.Apply(p))) return g;
    }
    return nullptr;
}

// ---- lifecycle ------------------------------------------------------------------------------------

void Canvas::OnEnable() {
    // Numbered afresh on each enable, before joining either list, so a canvas that is switched off
    // and on again counts as the newest.
    enableIndex_ = nextEnableIndex++;
    RenderSystem::Get().AddCanvas(this);
    UiInput::Get().AddCanvas(this);
    Refresh();
}

void Canvas::OnDisable() {
    RenderSystem::Get().RemoveCanvas(this);
    UiInput::Get().RemoveCanvas(this);
}

void Canvas::OnDestroy() {
    // OnDisable has run already when the canvas was enabled; this covers one that never was.
    RenderSystem::Get().RemoveCanvas(this);
    UiInput::Get().RemoveCanvas(this);
}

}  // namespace lb
