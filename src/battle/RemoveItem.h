#pragma once
// A shed hat or shield (pool `remove_item`): hops up, spins and falls, fading, then goes back
// to its pool by deactivating itself.
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class SpriteRenderer;

class RemoveItem : public Component {
public:
    SpriteRenderer* sprItems = nullptr;
    float fLifeTime = 0.9f;       // seconds until it is gone
    Vec2 vVelocity{};             // drawn at activation
    float fSpin = 0;              // degrees per second

    static constexpr float kGravity = 14.0f;

protected:
    // On activation: a small random hop away from the line.
    void OnEnable() override;
    // Every frame: falls, spins and fades; deactivates at the end of its life.
    void Update(float dt) override;
    // On deactivation: parks at (100, 100).
    void OnDisable() override;

private:
    float _age = 0;
};

}  // namespace lb
