#pragma once
// Keyboard and gamepad navigation of the UI. One button of the screen or popup on top carries a
// visible focus: the arrows, Tab (Shift+Tab back), the D-pad and the left stick move it to the
// nearest button that way; Enter or A presses it; Escape, B or Start press the cancel button
// (Button::isCancel, the back or close button) of what is on top.
//
// A press is a pointer press at the button's centre, held as long as the key or pad button, so the
// button, its sounds and the tutorial's gate see exactly what a touch would give them.
//
// Which buttons take part comes from the layout alone: every active, interactable button that a
// touch at its centre would reach. The dimmer of a popup therefore hides the screen under it, and
// a row of a scroll list counts while the list itself is reachable (it scrolls into view when it
// gets the focus). Where no focus is yet, it starts on the biggest button away from the screen's
// edges. The focus shows once a key or pad control is used and hides when the mouse or
// a finger is; the first such key only shows where the focus is.
#include <vector>

#include "platform/CanvasDrawer.h"
#include "platform/Engine.h"
#include "platform/Math.h"

namespace lb {

class Button;
class ScrollView;
class Sprite;

class UiFocus : public EngineSystem, public InputFilter, public CanvasDrawer {
public:
    static UiFocus& Get();
    static void ForgetIfAlive(const Button* b);  // a button going away

    // After the battle's own reading of the pad (it claims the pad while its reticle aims).
    static constexpr int kFilterOrder = 100;
    // Stick travel that counts as a push, and the repeat of a held direction in frames.
    static constexpr float kStickPush = 0.55f;
    static constexpr int kRepeatDelay = 24;
    static constexpr int kRepeatEvery = 9;

    // The highlight drawn around the focused button (nine-sliced); without one, a plain frame.
    const Sprite* ringSprite = nullptr;

    // While claimed, the gamepad moves and presses nothing here (the battle aims with it).
    void SetPadClaimed(bool claimed) { padClaimed_ = claimed; }
    bool padClaimed() const { return padClaimed_; }

    Button* focused() const { return focused_; }
    bool visible() const { return visible_ && focused_ != nullptr; }
    // The buttons the focus can go to now, in reading order (top to bottom, left to right).
    void Candidates(std::vector<Button*>& out) const;

    void FilterInput(InputFrame& frame) override;
    void OnSceneUnloaded() override;

    // ---- CanvasDrawer: the highlight over everything -------------------------------------------
    const Camera* canvasCamera() const override { return nullptr; }
    int canvasSortingOrder() const override { return 1 << 20; }
    void DrawCanvas(RenderDevice& dev, const Camera* cam) override;

private:
    UiFocus();
    ~UiFocus() override;

    enum class Control : uint8_t { None, Return, Escape, PadA, PadB, PadStart };
    struct Nav {
        Vec2 direction{};  // screen space, y down; zero for none
        int tab = 0;       // +1 next, -1 previous
        Control press = Control::None;
        Control back = Control::None;
    };

    Nav ReadNav(const InputFrame& f);
    bool IsCandidate(const Button* b) const;
    Button* Default() const;
    Button* Towards(Vec2 direction) const;
    Button* Tabbed(int step) const;
    void Focus(Button* b);
    void Refocus();
    void Hold(Button* b, Control c);
    static bool Held(const InputFrame& f, Control c);
    void ApplyFinger(InputFrame& f);

    Button* focused_ = nullptr;
    Button* remembered_ = nullptr;  // the focus a popup covered, taken back when it closes
    bool visible_ = false;
    bool padClaimed_ = false;
    // the pointer this system holds down
    Control holding_ = Control::None;
    bool fingerDown_ = false;
    bool fingerWasDown_ = false;
    Vec2 fingerAt_{};
    // a held direction repeats
    Vec2 heldDirection_{};
    int heldFrames_ = 0;
    Vec2 lastPointer_{};
    mutable std::vector<Button*> scratch_;
    static inline bool alive_ = false;
};

}  // namespace lb
