#pragma once
// The UI's side of the pointer. Every frame (in the physics step, after the components' Update)
// it refreshes the canvases, finds the topmost graphic under the pointer and drives presses,
// clicks, slider drags, scroll-view drags and the mouse wheel.
//
// Topmost: canvases in reverse drawing order (later cameras first, then higher sorting order,
// then the later enabled), and within a canvas reverse hierarchy order. Only active, enabled
// graphics that catch the pointer count (see UiGraphic::CatchesPointer).
//
// It never consumes the raw pointer: lb::Input reads the same for the battle whatever the UI did.
#include <cstdint>
#include <vector>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Math.h"

namespace lb {

class Canvas;
class Component;
class ScrollView;
class UiGraphic;
class UiSelectable;

struct UiHit {
    UiGraphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    explicit operator bool() const { return graphic != nullptr; }
};

class UiInput : public EngineSystem {
public:
    static UiInput& Get();

    // Whether a UI graphic catches the pointer where it is now.
    static bool IsPointerOverUi();
    // What is under a window point (the backend's window size).
    UiHit RaycastAt(Vec2 screen) const;
    // The widget a press at that point goes to: the first selectable on the hit graphic's object
    // or above it (nullptr for none).
    UiSelectable* SelectableAt(Vec2 screen) const;

    // A press moved this far (reference pixels) becomes a drag of the scroll view under it.
    static constexpr float kDragThreshold = 12;

    // ---- registration (canvases and widgets do this themselves) -----------------------------
    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    // Drops every reference to a widget (it is going away or being disabled).
    void Forget(const Component* c);
    static void ForgetIfAlive(const Component* c);

    UiSelectable* pressedSelectable() const { return pressed_; }
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    bool dragging() const { return dragging_; }

    void OnPhysics() override;  // once a frame, after invocations
    void OnSceneUnloaded() override;

private:
    UiInput();
    ~UiInput() override;

    void SortCanvases() const;
    void PointerDown(Vec2 p);
    void PointerMove(Vec2 p);
    void PointerUp(Vec2 p);
    void Wheel(Vec2 p, float steps);
    void SecondFinger(const InputFrame& in);

    std::vector<Canvas*> canvases_;
    mutable std::vector<Canvas*> order_;  // topmost first; scratch kept for its capacity

    UiSelectable* pressed_ = nullptr;  // the widget the current press went to
    UiSelectable* secondPressed_ = nullptr;  // the widget a second finger presses
    ScrollView* scroll_ = nullptr;     // the scroll view the current press may drag
    bool dragging_ = false;
    Vec2 pressAt_{};
    float dragThresholdPx_ = kDragThreshold;
    static inline bool alive_ = false;
};

}  // namespace lb
