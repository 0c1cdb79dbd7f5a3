#pragma once
// The battle played with a controller: a reticle that either stick moves across the field stands
// in for the finger, so the battle's own touch rules (the HUD strip, the tutorial's spots, the
// start target) apply unchanged. A or the right trigger holds the touch; the D-pad's left and
// right or the shoulder buttons take the previous or next weapon (through its number key);
// Start or B pause (through Escape, the pause button's path), and so does pulling the controller
// out. Shown only while the controller is in use; a mouse or finger takes over again at once.
// While it aims, the UI focus leaves the pad alone; with a popup or an advert over the battle it
// hands the pad back.
//
// X, Y and the D-pad's up and down pick the four supports in the strip's order, and the left
// trigger reloads, as a finger would: a tap on the support's HUD button (on the reload button),
// turning the strip to its support page first when the weapons show. The picked support then
// follows the reticle while the button is held and is thrown where it points when the button is
// let go. Every tap goes through the button itself, so a tutorial step that waits elsewhere
// refuses it, and a support with no uses left is never picked.
#include "core/TheEnumManager.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Math.h"

namespace lb {

class Button;
class Camera;
class SpriteRenderer;

class GamepadAim : public Component, public InputFilter {
public:
    static inline GamepadAim* Instance = nullptr;

    static constexpr int kFilterOrder = 50;     // before the UI focus
    static constexpr float kSpeed = 11.0f;      // world units per second at full tilt
    static constexpr Vec2 kStart{1.0f, -0.5f};  // a little short of the start target

    // The pad button that picks each support, in the strip's order.
    struct SupportButton {
        PadButton button;
        SUPPORT support;
    };
    static constexpr SupportButton kSupportButtons[] = {{PadButton::X, SUPPORT::grenade},
                                                        {PadButton::Y, SUPPORT::freeze},
                                                        {PadButton::DpadUp, SUPPORT::poison},
                                                        {PadButton::DpadDown, SUPPORT::big_bomb}};
    static constexpr PadButton kReload = PadButton::LeftTrigger;

    SpriteRenderer* sprReticle = nullptr;  // set by the scene builder
    Camera* m_MainCamera = nullptr;

    Vec2 reticle() const { return reticle_; }
    bool inUse() const { return inUse_; }
    // A support's pick, aim or throw, or a reload, is under way.
    bool busy() const { return step_ != Step::None; }

    void FilterInput(InputFrame& frame) override;

protected:
    // When created: Instance and the parked reticle.
    void Awake() override;
    // While active it reads every frame's input.
    void OnEnable() override;
    void OnDisable() override;
    // Every frame: the reticle shows where the controller aims, while it is in use.
    void Update(float dt) override;
    void OnDestroy() override;

private:
    // What the controller does with the pointer over a few frames, one step a frame.
    enum class Step : uint8_t {
        None,
        Pick,    // tap the support's button (after the strip's page button, if need be)
        Picked,  // the tap took: the support is picked, or nothing happens
        Aim,     // held at the reticle until the pad button is let go, then thrown
        Reload,  // tap the reload button
    };

    static bool Playing();
    // Playing, with nothing over the battle: the pad aims, fires and throws.
    static bool InCharge();
    void ChooseWeapon(InputFrame& f, int step) const;
    void BeginStep(const PadFrame& pad);
    // Drives the pointer for the step under way; false when the step ended without touching it.
    bool RunStep(InputFrame& f);
    // A tap at a HUD button when a press would reach it; false otherwise.
    bool TapButton(InputFrame& f, const Button* bu);
    // The pointer this frame: held (or not) at the reticle, or a tap within the frame.
    void Hold(InputFrame& f, bool held);
    void Tap(InputFrame& f, Vec2 at);
    void EndStep() { step_ = Step::None; }

    Vec2 reticle_ = kStart;
    bool inUse_ = false;
    bool inCharge_ = false;   // as this frame's input found it
    bool pauseOwed_ = false;  // pulled out while something covered the battle
    bool wasHeld_ = false;    // the touch the controller held in the last frame
    Step step_ = Step::None;
    PadButton stepButton_ = PadButton::X;
    SUPPORT support_ = SUPPORT::grenade;
    bool pageTurned_ = false;  // the step already turned the strip to its support page
    bool letGo_ = false;       // the step's pad button went up
};

}  // namespace lb
