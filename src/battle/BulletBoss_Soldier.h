#pragma once
// A boss's straight shot: flies level to a point on the line, trailing smoke, explodes there and
// retires (the boss fires the copy again later).
#include "core/TheEnumManager.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class GameObject;
class Transform;

class BulletBoss_Soldier : public Component {
public:
    ZOMBIE eZombie = ZOMBIE::boss_soldier;
    Transform* _tranOfThis = nullptr;
    GameObject* _gameobject = nullptr;
    Vec2 vTargetPos{};
    Vec2 vCurrentPos{};
    float fSpeed = 7.0f;   // authored
    int iDamage = 0;       // authored
    GameObject* _effect = nullptr;
    GameObject* _smock = nullptr;
    float _time = 0.03f;

    // One step of the smoke trail: a puff about every 0.03 s.
    void Smock();

protected:
    // When created: caches itself and its position.
    void Awake() override;
    // On every launch: aims level at the line from where it stands.
    void OnEnable() override;
    // Every frame: flies; explodes on arrival.
    void Update(float dt) override;

private:
    bool _landed = false;
};

}  // namespace lb
