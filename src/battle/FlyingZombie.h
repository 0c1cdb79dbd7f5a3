#pragma once
// A flyer: hovers over the right of the field from one random point to the next and shoots at
// the line from there.
#include "battle/Zombie.h"

namespace lb {

class Sprite;

class FlyingZombie : public Zombie {
public:
    using Zombie::Init;

    Transform* m_TranOfOriginalBulletPos = nullptr;  // muzzle
    Vec3 vScaleOfBullet{1, 1, 1};
    const Sprite* sprBullet = nullptr;
    float _targetXmin = -0.9f, _targetXmax = 8.0f;
    float _targetYmin = -5.0f, _targetYmax = 2.7f;
    GameObject* _bullet = nullptr;
    Vec2 _targetposofbullet{};

    void Init() override;
    void Move() override;
    Vec3 GetTargetPos() const;
    // One shot at the line; repeated by an invocation.
    void Shot();
};

}  // namespace lb
