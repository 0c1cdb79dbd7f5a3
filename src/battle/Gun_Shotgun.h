#pragma once
// Shotgun pellets; the default weapon's stock is never lowered.
#include "battle/HandOfWeapon.h"

namespace lb {

class Bullet;

class Gun_Shotgun : public HandOfWeapon {
public:
    Bullet* _bullet = nullptr;
    Vec2 vTargetOfBullet{};
    float fAngelZ = 0;

    void Shot() override;
};

}  // namespace lb
