#pragma once
// A boss's arcing shot: flies a curve to a point on the line, trailing smoke, explodes there
// and retires (the boss fires the copy again later).
#include "battle/Bezier.h"
#include "core/TheEnumManager.h"
#include "platform/Component.h"

namespace lb {

class GameObject;
class Transform;

class BulletBoss_Frog : public Component {
public:
    ZOMBIE eZombie = ZOMBIE::boss_frog;
    int iDamage = 0;                   // authored
    Bezier m_Bezier;
    Transform* m_tranform = nullptr;
    GameObject* m_gameobject = nullptr;
    float fSpeed = 1.0f;               // curve time per second
    Vec2 vTagetPos{};
    Vec2 vCurrentPos{};
    Vec2 vOriginalPos{};
    float fTimeBezier = 0;
    GameObject* _effect = nullptr;
    GameObject* _smock = nullptr;
    float _time = 0.03f;               // to the next smoke puff

    // One step of the smoke trail: a puff about every 0.03 s.
    void Smock();
    float fSpin = 0;                   // degrees per second the sprite turns in flight

protected:
    // On every launch: picks its landing point and starts the curve from where it stands.
    void OnEnable() override;
    // Every frame: along the curve; lands at 0.95 of it.
    void Update(float dt) override;

private:
    bool _landed = false;
};

}  // namespace lb
