#pragma once
// The flame thrower: slow flame puffs that set zombies burning where they land.
#include "battle/HandOfWeapon.h"

namespace lb {

class Bullet;

class Gun_Fire : public HandOfWeapon {
public:
    Bullet* _bullet = nullptr;
    Vec2 vTargetOfBullet{};

    void Shot() override;
};

}  // namespace lb
