#pragma once
// A reusable arcing enemy shot (pool `bullet_bezier_of_zombie`): the frog's curve without smoke;
// deactivates itself on landing.
#include "battle/Bezier.h"
#include "core/TheEnumManager.h"
#include "platform/Component.h"

namespace lb {

class GameObject;
class Transform;

class ZombieBullet_Bezier : public Component {
public:
    ZOMBIE eZombie = ZOMBIE::ruoi;
    float fDamage = 0;
    Bezier m_Bezier;
    Transform* m_tranform = nullptr;
    GameObject* m_gameobject = nullptr;
    float fSpeed = 1.0f;
    Vec2 vTagetPos{};
    Vec2 vCurrentPos{};
    Vec2 vOriginalPos{};
    float fTimeBezier = 0;
    GameObject* _effect = nullptr;

    void SetUp(ZOMBIE _zombie, float _Damage);

protected:
    // When created: caches its object and transform.
    void Awake() override;
    // On activation: a new landing point from where it stands.
    void OnEnable() override;
    // Every frame: along the curve; lands at 0.95 of it.
    void Update(float dt) override;
    // On deactivation: parks at (100, 100).
    void OnDisable() override;
};

}  // namespace lb
