/*
 * Turns keys and gamepad input into a pointer press on a chosen button, and draws a highlight
 * around that button. FilterInput drives it: ReadNav reduces the input frame to a direction, tab
 * step, press or back, then Towards, Tabbed, Refocus or the cancel search picks the button. Focus
 * records it and scrolls it into view, while Hold also starts a simulated finger that overwrites
 * the frame's pointer fields until the control is let go. The searches share scratch_, which
 * Candidates refills, so a list from one search is gone after the next. DrawCanvas only reads the
 * resulting focus.
 */
#include "platform/UiFocus.h"

#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/RenderDevice.h"
#include "platform/RenderSystem.h"
#include "platform/ScrollView.h"
#include "platform/Sprite.h"
#include "platform/Time.h"
#include "platform/UiGraphic.h"
#include "platform/UiInput.h"
#include "platform/UiRect.h"

namespace lb {

namespace {

constexpr Color kRing = Color::Hex(0xffd23f);     // the stars' gold
constexpr Color kOutline = Color::Hex(0x1d1a24);  // the art's outline
constexpr float kRingMargin = 10;                 // reference pixels around the button
constexpr float kRingWidth = 7;

// A transform counts as under itself, and a null `t` is under nothing.
bool IsUnder(const Transform* t, const Transform* ancestor) {
    for (; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

// The scroll list a widget sits in, if any.
ScrollView* ListOf(const Transform* t) {
    // The walk starts at the parent, so a ScrollView on the widget's own object is not its list.
    // Inactive lists are passed over in favour of one further up.
    for (t = t ? t->parent() : nullptr; t; t = t->parent())
        if (auto* v = t->gameObject->GetComponent<ScrollView>(); v && v->isActiveAndEnabled()) return v;
    return nullptr;
}

// Without a UiRect the box is empty, which IsCandidate rejects by its zero size.
Rect BoxOf(const Button* b) {
    const UiRect* r = b->gameObject->GetComponent<UiRect>();
    return r ? r->ScreenRect() : Rect{};
}

Vec2 CentreOf(const Rect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

// Goes depth first and drops the whole subtree of an inactive or destroyed child. The starting
// object's own state is not tested here; Candidates checks the canvas first.
void CollectButtons(const Transform& t, std::vector<Button*>& out) {
    for (const auto& c : t.gameObject->components())
        if (auto* b = dynamic_cast<Button*>(c.get()); b && b->isActiveAndEnabled() && b->interactable()) out.push_back(b);
    for (const Transform* ch : t.children())
        if (ch->gameObject->activeSelf() && !ch->gameObject->destroyed()) CollectButtons(*ch, out);
}

// Top to bottom in rows, each row left to right.
void SortReadingOrder(std::vector<Button*>& v) {
    std::sort(v.begin(), v.end(), [](const Button* a, const Button* b) { return CentreOf(BoxOf(a)).y < CentreOf(BoxOf(b)).y; });
    size_t row = 0;
    while (row < v.size()) {
        const Rect first = BoxOf(v[row]);
        // A row is measured from its topmost button, not from neighbour to neighbour, so a
        // slanting line of buttons can't chain into one row. With a first button 60 high the
        // tolerance is 30: centres at y 100 and 125 share a row, and one at 130 starts the next.
        const float tolerance = std::max(4.f, first.h * 0.5f);
        size_t end = row + 1;
        while (end < v.size() && CentreOf(BoxOf(v[end])).y - CentreOf(first).y < tolerance) ++end;
        std::sort(v.begin() + static_cast<std::ptrdiff_t>(row), v.begin() + static_cast<std::ptrdiff_t>(end),
                  [](const Button* a, const Button* b) { return CentreOf(BoxOf(a)).x < CentreOf(BoxOf(b)).x; });
        row = end;
    }
}

}  // namespace

UiFocus& UiFocus::Get() {
    static UiFocus focus;
    return focus;
}

UiFocus::UiFocus() {
    // Set before anything is registered. ForgetIfAlive tests it ahead of Get(), so a button going
    // away neither creates this object nor reaches it after its destructor has run.
    alive_ = true;
    Engine::Get().AddSystem(this);
    Engine::Get().AddInputFilter(this, kFilterOrder);
    RenderSystem::Get().AddCanvas(this);
    scratch_.reserve(64);
}

UiFocus::~UiFocus() {
    alive_ = false;
    Engine::Get().RemoveSystem(this);
    Engine::Get().RemoveInputFilter(this);
    RenderSystem::Get().RemoveCanvas(this);
}

void UiFocus::ForgetIfAlive(const Button* b) {
    if (!alive_) return;
    UiFocus& f = Get();
    if (f.focused_ == b) f.focused_ = nullptr;
    if (f.remembered_ == b) f.remembered_ = nullptr;
}

void UiFocus::OnSceneUnloaded() {
    // fingerWasDown_ is left alone here, so a press cut short by the unload still ends in a
    // pointerUp from FilterInput.
    focused_ = remembered_ = nullptr;
    holding_ = Control::None;
    fingerDown_ = false;
}

// ---- which buttons --------------------------------------------------------------------------------

bool UiFocus::IsCandidate(const Button* b) const {
    if (!b || !b->isActiveAndEnabled() || !b->interactable()) return false;
    const Rect box = BoxOf(b);
    if (box.w <= 0 || box.h <= 0) return false;
    const Vec2 c = CentreOf(box);
    UiInput& ui = UiInput::Get();
    if (ui.SelectableAt(c) == b) return true;
    // A row scrolled out of its list: the list must be what a touch at its nearest edge reaches.
    ScrollView* list = ListOf(b->transform());
    const UiRect* view = list ? (list->viewport ? list->viewport : list->gameObject->GetComponent<UiRect>()) : nullptr;
    if (!view) return false;
    const Rect v = view->ScreenRect();
    // Below 2 pixels the lower bound of the clamps that follow would exceed the upper one, which
    // std::clamp does not allow.
    if (v.w < 2 || v.h < 2) return false;
    // The button's centre moved to the nearest point one pixel inside the view. For a view from y
    // 100 to 500, a row centred at 620 is tested at 499.
    const Vec2 edge{std::clamp(c.x, v.x + 1, v.x + v.w - 1), std::clamp(c.y, v.y + 1, v.y + v.h - 1)};
    if (edge == c) return false;  // in view, and yet something else lies over it
    const UiHit hit = ui.RaycastAt(edge);
    // Any graphic inside the view will do, since another row may be at that edge. A popup's
    // graphic outside the view's hierarchy fails the test, which rules out the rows below it.
    return hit && IsUnder(hit.graphic->transform(), view->transform());
}

void UiFocus::Candidates(std::vector<Button*>& out) const {
    out.clear();
    for (const Canvas* c : UiInput::Get().canvases())
        if (c->isActiveAndEnabled()) CollectButtons(*c->transform(), out);
    std::erase_if(out, [this](const Button* b) { return !IsCandidate(b); });
    SortReadingOrder(out);
}

Button* UiFocus::Default() const {
    // The screen's main call (PLAY, START, RESUME) is its biggest button away from the edges,
    // where counters and corner icons sit; ties go to reading order.
    Candidates(scratch_);
    Backend* backend = Engine::Get().backend();
    const float w = backend ? static_cast<float>(backend->screenWidth()) : 1280.f;
    const float h = backend ? static_cast<float>(backend->screenHeight()) : 720.f;
    // On a 1280 x 720 screen this spans x 192 to 1088 and y 108 to 612.
    const Rect middle{w * 0.15f, h * 0.15f, w * 0.7f, h * 0.7f};
    Button* best = nullptr;
    bool bestInMiddle = false;
    float bestArea = 0;
    for (Button* b : scratch_) {
        const Rect r = BoxOf(b);
        const bool inMiddle = middle.Contains(CentreOf(r));
        if (inMiddle < bestInMiddle) continue;
        // The first button in the middle replaces one outside it whatever their sizes; after that
        // the line above skips outside ones. Within the same zone a button must be over 5% larger
        // to win: after an area of 10000, 10400 loses and 10600 wins.
        if (inMiddle > bestInMiddle || r.w * r.h > bestArea * 1.05f) {
            best = b;
            bestInMiddle = inMiddle;
            bestArea = r.w * r.h;
        }
    }
    return best;
}

Button* UiFocus::Towards(Vec2 dir) const {
    Candidates(scratch_);
    // Needs a non-null focused_; FilterInput checks that before calling.
    const Vec2 from = CentreOf(BoxOf(focused_));
    Button* best = nullptr;
    float bestScore = 0;
    for (Button* b : scratch_) {
        if (b == focused_) continue;
        const Vec2 d = CentreOf(BoxOf(b)) - from;
        const float along = Vec2::Dot(d, dir);
        if (along <= 1) continue;
        // Straight ahead beats off to the side: sideways distance counts double.
        const float score = along + 2 * std::fabs(d.x * dir.y - d.y * dir.x);
        // Going right, a button 100 straight ahead scores 100, while one 60 ahead and 30 aside
        // scores 60 + 2 * 30 = 120 and loses, though it is closer. Equal scores keep the earlier
        // in reading order.
        if (!best || score < bestScore) {
            best = b;
            bestScore = score;
        }
    }
    // Null when nothing lies that way; Focus ignores null, so the focus stays put.
    return best;
}

Button* UiFocus::Tabbed(int step) const {
    Candidates(scratch_);
    if (scratch_.empty()) return nullptr;
    const auto at = std::find(scratch_.begin(), scratch_.end(), focused_);
    const int n = static_cast<int>(scratch_.size());
    const int i = at == scratch_.end() ? 0 : static_cast<int>(at - scratch_.begin());
    // The % operator keeps the sign of a negative number, hence the added n: with 5 buttons, a
    // step of -1 from index 0 gives -1, then 4, the last one.
    return scratch_[static_cast<size_t>(((i + step) % n + n) % n)];
}

void UiFocus::Refocus() {
    // A popup opened over the focus (keep it for when the popup closes) or closed under it
    // (take back the one it covered): follow what is on top now.
    Button* covered = focused_ && focused_->isActiveAndEnabled() ? focused_ : nullptr;
    focused_ = IsCandidate(remembered_) ? remembered_ : Default();
    // Button A is focused when a popup covers it: A is remembered and the popup's B gets the
    // focus. When the popup closes, B is inactive, A is reachable again and is taken back, and the
    // memory is cleared. If a second popup replaces the first instead, A is still covered and
    // stays remembered.
    if (covered || focused_ == remembered_) remembered_ = covered;
}

void UiFocus::Focus(Button* b) {
    if (!b) return;
    focused_ = b;
    if (ScrollView* list = ListOf(b->transform()))
        if (const UiRect* r = b->gameObject->GetComponent<UiRect>()) list->ScrollIntoView(*r);
}

// ---- the frame ------------------------------------------------------------------------------------

bool UiFocus::Held(const InputFrame& f, Control c) {
    switch (c) {
        case Control::Return: return f.keysHeld[static_cast<size_t>(Key::Return)];
        case Control::Escape: return f.keysHeld[static_cast<size_t>(Key::Escape)];
        case Control::PadA: return f.pad.Held(PadButton::A);
        case Control::PadB: return f.pad.Held(PadButton::B);
        case Control::PadStart: return f.pad.Held(PadButton::Start);
        case Control::None: break;
    }
    return false;
}

UiFocus::Nav UiFocus::ReadNav(const InputFrame& f) {
    Nav n;
    // A key pressed in this frame counts even if it is no longer held.
    const auto key = [&f](Key k) { return f.keysHeld[static_cast<size_t>(k)] || f.keysDown[static_cast<size_t>(k)]; };
    const bool pad = f.pad.connected && !padClaimed_;
    Vec2 held{};
    if (key(Key::Left) || (pad && f.pad.Held(PadButton::DpadLeft))) held = {-1, 0};
    else if (key(Key::Right) || (pad && f.pad.Held(PadButton::DpadRight))) held = {1, 0};
    else if (key(Key::Up) || (pad && f.pad.Held(PadButton::DpadUp))) held = {0, -1};
    else if (key(Key::Down) || (pad && f.pad.Held(PadButton::DpadDown))) held = {0, 1};
    else if (pad) {
        const Vec2 s = f.pad.leftStick;
        // Only the stronger axis counts, so there are no diagonals: (0.6, 0.5) is right, and (0.5,
        // 0.5) is nothing.
        if (std::fabs(s.x) >= std::fabs(s.y) && std::fabs(s.x) > kStickPush) held = {s.x > 0 ? 1.f : -1.f, 0};
        else if (std::fabs(s.y) > kStickPush) held = {0, s.y > 0 ? 1.f : -1.f};
    }
    if (!(held == heldDirection_)) {
        heldDirection_ = held;
        heldFrames_ = 0;
        n.direction = held;
    } else if (held != Vec2{}) {
        ++heldFrames_;
        // After the immediate first step, a held direction fires again at frames 24, 33, 42 and so
        // on.
        if (heldFrames_ >= kRepeatDelay && (heldFrames_ - kRepeatDelay) % kRepeatEvery == 0) n.direction = held;
    }
    if (f.keysDown[static_cast<size_t>(Key::Tab)]) n.tab = f.keysHeld[static_cast<size_t>(Key::Shift)] ? -1 : 1;
    if (f.keysDown[static_cast<size_t>(Key::Return)]) n.press = Control::Return;
    else if (pad && f.pad.Down(PadButton::A)) n.press = Control::PadA;
    if (f.keysDown[static_cast<size_t>(Key::Escape)]) n.back = Control::Escape;
    else if (pad && f.pad.Down(PadButton::B)) n.back = Control::PadB;
    else if (pad && f.pad.Down(PadButton::Start)) n.back = Control::PadStart;
    return n;
}

void UiFocus::Hold(Button* b, Control c) {
    Focus(b);
    holding_ = c;
    fingerDown_ = true;
    // Measured after Focus, which may have scrolled the button elsewhere. The point then stays
    // fixed for the whole hold.
    fingerAt_ = CentreOf(BoxOf(b));
}

void UiFocus::FilterInput(InputFrame& f) {
    // Runs even during a hold, when its result goes unused, because it also advances the repeat
    // counter.
    const Nav n = ReadNav(f);
    // The mouse or a finger takes over: the focus hides until a key or the pad is used again.
    if (holding_ == Control::None && !fingerWasDown_ &&
        (f.pointerDown || Vec2::Distance(f.pointerPosition, lastPointer_) > 3))
        visible_ = false;
    // Stored before the simulated finger overwrites the position below, so movement is judged by
    // the pointer the frame came with.
    lastPointer_ = f.pointerPosition;

    if (holding_ != Control::None) {
        if (!Held(f, holding_)) {
            holding_ = Control::None;
            fingerDown_ = false;
        }
    } else if (n.direction != Vec2{} || n.tab != 0 || n.press != Control::None || n.back != Control::None) {
        // Read before Refocus and before visible_ is set; taken later, the first key would already
        // move or press instead of just showing the focus.
        const bool shown = visible_ && IsCandidate(focused_);
        if (!IsCandidate(focused_)) Refocus();
        visible_ = true;
        if (n.back != Control::None) {
            // Back wins over a press or direction in the same frame. The first cancel button in
            // reading order is held; without one, nothing is pressed.
            Candidates(scratch_);
            for (Button* b : scratch_)
                if (b->isCancel) {
                    Hold(b, n.back);
                    break;
                }
        } else if (shown && focused_) {
            if (n.press != Control::None)
                Hold(focused_, n.press);
            else if (n.direction != Vec2{})
                Focus(Towards(n.direction));
            else
                Focus(Tabbed(n.tab));
        } else if (focused_) {
            Focus(focused_);  // the first key shows where the focus is (and scrolls it into view)
        }
    } else if (visible_ && !IsCandidate(focused_)) {
        Refocus();
    }
    if (fingerDown_ || fingerWasDown_) {
        // Comparing with the last frame gives one pointerDown at the start and one pointerUp at
        // the end. The release frame still enters this block through fingerWasDown_; after it the
        // frame's own pointer passes through again.
        f.pointerDown = fingerDown_ && !fingerWasDown_;
        f.pointerUp = !fingerDown_ && fingerWasDown_;
        f.pointerHeld = fingerDown_;
        f.pointerPosition = fingerAt_;
        fingerWasDown_ = fingerDown_;
    }
}

void UiFocus::DrawCanvas(RenderDevice& dev, const Camera*) {
    // visible() also rules out a null focused_, so it must be tested first.
    if (!visible() || !focused_->isActiveAndEnabled()) return;
    const UiRect* r = focused_->gameObject->GetComponent<UiRect>();
    const Canvas* canvas = r ? r->canvas() : nullptr;
    if (!canvas) return;
    const float scale = canvas->scaleFactor();
    const float m = kRingMargin * scale;
    Rect box = r->ScreenRect();
    box = {box.x - m, box.y - m, box.w + 2 * m, box.h + 2 * m};
    // A slow pulse, in real time so it also beats on a paused battle.
    const float pulse = 0.8f + 0.2f * std::sin(static_cast<float>(Time::unscaledTime()) * 6.f);
    if (ringSprite) {
        DrawSpriteSliced(dev, *ringSprite, box, scale, {1, 1, 1, pulse});
        return;
    }
    const float w = std::max(2.f, kRingWidth * scale);
    const Color ring{kRing.r, kRing.g, kRing.b, pulse};
    const auto frame = [&dev](Rect b, float t, Color c) {
        dev.FillRect({b.x, b.y, b.w, t}, c);
        dev.FillRect({b.x, b.y + b.h - t, b.w, t}, c);
        // The side bars stop short of the top and bottom ones. Overlapping corners would be
        // blended twice and stand out while the ring is translucent.
        dev.FillRect({b.x, b.y + t, t, b.h - 2 * t}, c);
        dev.FillRect({b.x + b.w - t, b.y + t, t, b.h - 2 * t}, c);
    };
    // Starts 2 pixels further out and is 4 thicker, so a 2 pixel outline shows on both the outer
    // and inner side of the ring drawn over it.
    frame({box.x - 2, box.y - 2, box.w + 4, box.h + 4}, w + 4, kOutline);
    frame(box, w, ring);
}

}  // namespace lb
