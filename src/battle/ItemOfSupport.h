#pragma once
// A thrown support item (pooled): flies along an arc from the soldier (the big bomb falls
// straight down), spinning, and announces its landing.
#include "battle/Bezier.h"
#include "core/TheEnumManager.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class GameObject;

class ItemOfSupport : public Component {
public:
    static constexpr float kSpinPerFrame = 5.0f;  // degrees

    SUPPORT eSupport = SUPPORT::grenade;  // authored on each item template
    Transform* m_tranform = nullptr;
    GameObject* m_gameobject = nullptr;
    Bezier m_bezier;
    float fSpeed = 1.0f;                  // flight progress per second
    float fHigh = 2.0f;
    float _time = 0;
    bool _allowMove = false;
    Vec2 vCurrentPos{};
    Vec2 vFrom{}, vTo{};
    Vec3 vEuler{};

    void SetMove(Vec2 _from, Vec2 _to);

protected:
    void Awake() override;
    // Every frame while flying: spin, advance along the curve, land at progress 1.
    void Update(float dt) override;
};

}  // namespace lb
