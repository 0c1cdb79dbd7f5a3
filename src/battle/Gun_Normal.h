#pragma once
// Straight bullets: pistol, rifles and the minigun.
#include "battle/HandOfWeapon.h"

namespace lb {

class Bullet;

class Gun_Normal : public HandOfWeapon {
public:
    Bullet* _bullet = nullptr;   // the projectile just fired
    Vec2 vTargetOfBullet{};
    float fAngelZ = 0;           // projectile rotation

    void Shot() override;
};

}  // namespace lb
