#pragma once
// The battle played with a controller: a reticle that either stick moves across the field stands
// in for the finger, so the battle's own touch rules (the HUD strip, the tutorial's spots, the
// start target) apply unchanged. A or the right trigger holds the touch; the D-pad's left and
// right or the shoulder buttons take the previous or next weapon (through its number key);
// Start or B pause (through Escape, the pause button's path), and so does pulling the controller
// out. Shown only while the controller is in use; a mouse or finger takes over again at once.
// While it aims, the UI focus leaves the pad alone; with a popup up it hands the pad back.
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Math.h"

namespace lb {

class Camera;
class SpriteRenderer;

class GamepadAim : public Component, public InputFilter {
public:
    static inline GamepadAim* Instance = nullptr;

    static constexpr int kFilterOrder = 50;     // before the UI focus
    static constexpr float kSpeed = 11.0f;      // world units per second at full tilt
    static constexpr Vec2 kStart{1.0f, -0.5f};  // a little short of the start target

    SpriteRenderer* sprReticle = nullptr;  // set by the scene builder
    Camera* m_MainCamera = nullptr;

    Vec2 reticle() const { return reticle_; }
    bool inUse() const { return inUse_; }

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
    bool InCharge() const;
    void ChooseWeapon(InputFrame& f, int step) const;

    Vec2 reticle_ = kStart;
    bool inUse_ = false;
    bool held_ = false;      // the touch the controller holds
    bool wasHeld_ = false;
};

}  // namespace lb
