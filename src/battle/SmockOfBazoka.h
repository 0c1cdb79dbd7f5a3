#pragma once
// One smoke puff of a rocket trail: rises, shrinks and fades, then returns to its pool.
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class GameObject;
class SpriteRenderer;

class SmockOfBazoka : public Component {
public:
    GameObject* m_gameobject = nullptr;
    SpriteRenderer* m_SpriteRenderder = nullptr;
    Transform* m_tranform = nullptr;
    Vec2 vCurrentPos{};
    Color m_Color = Color::White();
    Vec3 vOriginalScale{1, 1, 1};   // the template's scale, taken when created
    Vec3 vCurrentScale{1, 1, 1};
    Vec3 _temp{0.01f, 0.01f, 0};    // shrink per frame

    static constexpr float kFade = 0.008f;  // alpha per frame
    static constexpr float kRise = 0.01f;   // world units per frame
    static constexpr float kTrailStep = 0.03f;  // seconds between the puffs of a boss shot's trail

    // One frame of a boss shot's trail: counts `_time` down by the frame time; once it has run
    // out, puts a puff at `_at` (returned) and starts the next wait. nullptr between puffs.
    static GameObject* Trail(float& _time, Vec2 _at);

protected:
    // When created: its parts and the template's scale.
    void Awake() override;
    // On every activation: a random turn, full size, opaque.
    void OnEnable() override;
    // Every frame at normal speed: fade, rise, shrink.
    void Update(float dt) override;
};

}  // namespace lb
