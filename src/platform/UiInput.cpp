/*
 * Turns one frame's pointer input into calls on the widget or scroll view below it. A hit test
 * sorts the canvases front to back and takes the first graphic hit; the walk up from that graphic
 * then finds who handles the gesture. A press may hold both a widget and a scroll view until
 * movement past a threshold gives it to the scroll view. The second finger has its own pressed
 * widget and does not drag. Widgets must be forgotten here before they die, because plain pointers
 * to them are kept between frames.
 */
#include "platform/UiInput.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"
#include "platform/UiGraphic.h"
#include "platform/UiSelectable.h"

namespace lb {

namespace {

// Without a backend a 1280 × 720 window is assumed, so hit tests still have a size to work with.
void ScreenSize(int& w, int& h) {
    Backend* b = Engine::Get().backend();
    w = b ? b->screenWidth() : 1280;
    h = b ? b->screenHeight() : 720;
}

// Place of a canvas's camera in the drawing order (cameras by depth, ties by enable order);
// window overlays come after every camera.
size_t CameraTurn(const Canvas& c) {
    const Camera* cam = c.liveCamera();
    const auto& all = Camera::allCameras();
    if (!cam) return all.size();
    const size_t own = static_cast<size_t>(std::find(all.begin(), all.end(), cam) - all.begin());
    size_t turn = 0;
    // Counts the cameras drawn earlier. Depths 0, 1, 0 in enable order give turns 0, 2, 1, and an
    // overlay gets 3.
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->depth < cam->depth || (all[i]->depth == cam->depth && i < own)) ++turn;
    return turn;
}

// Drawn later = on top.
bool DrawnLater(const Canvas* a, const Canvas* b) {
    // A strict order: two canvases that tie on all three keys compare false both ways, which the
    // sort needs to keep them in place.
    const size_t ta = CameraTurn(*a), tb = CameraTurn(*b);
    if (ta != tb) return ta > tb;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
    return a->enableIndex() > b->enableIndex();
}

// The first selectable and the first scroll view on `g`'s object or above it, up to its canvas.
void FindHandlers(const UiGraphic* g, UiSelectable** selectable, ScrollView** scroll) {
    if (selectable) *selectable = nullptr;
    if (scroll) *scroll = nullptr;
    if (!g) return;
    // The nearest handler wins for each kind, and the canvas's own object is still searched before
    // the walk stops. A scroll view that cannot scroll is passed over, so an outer one can take
    // the gesture. A selectable that is enabled but not interactable is still found and thus
    // shields those above it.
    for (const Transform* t = g->transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject->components()) {
            if (selectable && !*selectable)
                if (auto* s = dynamic_cast<UiSelectable*>(c.get()); s && s->enabled()) *selectable = s;
            if (scroll && !*scroll)
                if (auto* v = dynamic_cast<ScrollView*>(c.get()); v && v->CanScroll()) *scroll = v;
        }
        if (t->gameObject->GetComponent<Canvas>()) break;
    }
}

}  // namespace

UiInput& UiInput::Get() {
    static UiInput input;
    return input;
}

UiInput::UiInput() {
    alive_ = true;
    Engine::Get().AddSystem(this);
}

UiInput::~UiInput() {
    // The flag is a plain static bool, still readable after this object is destroyed; components
    // that die later check it through ForgetIfAlive.
    alive_ = false;
    Engine::Get().RemoveSystem(this);
}

void UiInput::AddCanvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UiInput::RemoveCanvas(Canvas* c) { std::erase(canvases_, c); }

// Compares addresses without calling the widget, so it can run from a widget's destructor.
void UiInput::Forget(const Component* c) {
    if (pressed_ == c) pressed_ = nullptr;
    if (secondPressed_ == c) secondPressed_ = nullptr;
    if (scroll_ == c) {
        scroll_ = nullptr;
        dragging_ = false;
    }
}

void UiInput::ForgetIfAlive(const Component* c) {
    if (alive_) Get().Forget(c);
}

// ---- queries ------------------------------------------------------------------------------------

void UiInput::SortCanvases() const {
    order_.assign(canvases_.begin(), canvases_.end());
    // Insertion sort: stable, no buffer, few canvases.
    for (size_t i = 1; i < order_.size(); ++i)
        for (size_t j = i; j > 0 && DrawnLater(order_[j], order_[j - 1]); --j) std::swap(order_[j], order_[j - 1]);
}

UiHit UiInput::RaycastAt(Vec2 screen) const {
    int w, h;
    ScreenSize(w, h);
    SortCanvases();
    // The loop walks the shared scratch order_, so Canvas::Raycast must not lead back to another
    // raycast here.
    for (Canvas* c : order_)
        if (UiGraphic* g = c->Raycast(screen, w, h)) return {g, c};
    return {};
}

UiSelectable* UiInput::SelectableAt(Vec2 screen) const {
    UiSelectable* s = nullptr;
    FindHandlers(RaycastAt(screen).graphic, &s, nullptr);
    return s;
}

bool UiInput::IsPointerOverUi() { return static_cast<bool>(Get().RaycastAt(Input::pointerPosition())); }

// ---- the frame ----------------------------------------------------------------------------------

void UiInput::OnPhysics() {
    // By index, with the size read again each turn, so a canvas added during a Refresh does not
    // break the loop.
    for (size_t i = 0; i < canvases_.size(); ++i) canvases_[i]->Refresh();
    const InputFrame& in = Input::frame();
    const Vec2 p = in.pointerPosition;
    // Down, move, up in this order lets a press and release within one frame still make a full
    // click.
    if (in.pointerDown) PointerDown(p);
    if ((in.pointerHeld || in.pointerUp) && (pressed_ || scroll_)) PointerMove(p);
    if (in.pointerUp) PointerUp(p);
    if (in.wheel != 0) Wheel(p, in.wheel);
    SecondFinger(in);
}

void UiInput::SecondFinger(const InputFrame& in) {
    const Vec2 p = in.secondPosition;
    if (in.secondDown) {
        // Buttons and toggles only: a drag belongs to the first finger.
        UiSelectable* sel = SelectableAt(p);
        if (dynamic_cast<Slider*>(sel) || sel == pressed_) sel = nullptr;
        secondPressed_ = sel;
        if (sel) sel->OnPointerDown(p);
    }
    UiSelectable* s = secondPressed_;
    if (!s) return;
    const bool inside = SelectableAt(p) == s;
    if (in.secondHeld || in.secondUp) s->OnPointerMove(p, inside);
    if (in.secondUp) {
        // Cleared before the callback, so code run by the release sees no second press in
        // progress.
        secondPressed_ = nullptr;
        s->OnPointerUp(p, inside);
    }
}

void UiInput::PointerDown(Vec2 p) {
    const UiHit hit = RaycastAt(p);
    UiSelectable* sel = nullptr;
    ScrollView* scroll = nullptr;
    FindHandlers(hit.graphic, &sel, &scroll);
    // A slider that can be dragged keeps the gesture for itself.
    if (auto* slider = dynamic_cast<Slider*>(sel); slider && slider->interactable()) scroll = nullptr;
    // The state is stored before the widget hears of the press, so that a Forget from inside its
    // callback still takes effect.
    pressed_ = sel;
    scroll_ = scroll;
    dragging_ = false;
    pressAt_ = p;
    // The threshold follows the canvas scale but stays at least 4 pixels: scale 0.5 gives 6, scale
    // 0.25 would give 3 and becomes 4.
    dragThresholdPx_ = std::max(4.f, kDragThreshold * (hit.canvas ? hit.canvas->scaleFactor() : 1.f));
    if (sel) sel->OnPointerDown(p);
}

void UiInput::PointerMove(Vec2 p) {
    if (scroll_ && !dragging_ && Vec2::Distance(p, pressAt_) > dragThresholdPx_) {
        dragging_ = true;
        // The widget loses the press before the scroll view takes over, so the later release
        // cannot click it. Its callback may lead to Forget, hence the new test of scroll_
        // afterwards.
        if (UiSelectable* s = pressed_) {
            pressed_ = nullptr;
            s->OnPressCancelled();
        }
        // From the press point, so the content catches up with the finger.
        if (scroll_) scroll_->BeginDrag(pressAt_);
    }
    if (dragging_ && scroll_) scroll_->Drag(p);
    if (UiSelectable* s = pressed_) s->OnPointerMove(p, SelectableAt(p) == s);
}

void UiInput::PointerUp(Vec2 p) {
    UiSelectable* s = pressed_;
    ScrollView* v = scroll_;
    const bool wasDragging = dragging_;
    pressed_ = nullptr;
    scroll_ = nullptr;
    dragging_ = false;
    if (v && wasDragging) v->EndDrag();
    if (s) s->OnPointerUp(p, SelectableAt(p) == s);
}

void UiInput::Wheel(Vec2 p, float steps) {
    ScrollView* v = nullptr;
    FindHandlers(RaycastAt(p).graphic, nullptr, &v);
    if (v) v->Scroll(steps);
}

void UiInput::OnSceneUnloaded() {
    // Dropped without cancel or end-of-drag calls, since the widgets are going away with the
    // scene.
    pressed_ = nullptr;
    secondPressed_ = nullptr;
    scroll_ = nullptr;
    dragging_ = false;
}

}  // namespace lb
