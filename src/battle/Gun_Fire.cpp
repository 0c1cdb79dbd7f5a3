#include "battle/Gun_Fire.h"

#include "battle/Bullet.h"
#include "battle/TheObjectPoolingManager.h"
#include "platform/GameObject.h"

namespace lb {

void Gun_Fire::Shot() {
    if (!BeginShot()) return;
    // No recoil: the flame thrower's animator just goes on with what it plays.
    PlayGunSfx(WEAPON::firegun);
    vTargetOfBullet = SpreadAim();
    if (GameObject* obj = TheObjectPoolingManager::Take(POOLING_OBJECT::bullet_fire)) {
        _bullet = obj->GetComponent<Bullet>();
        if (_bullet) _bullet->SetBullet(WEAPON::firegun, MuzzlePosition(), vTargetOfBullet, 0, fRangeOfGBullet, iDamageOfGun);
        obj->SetActive(true);
    }
    EndShot();
}

}  // namespace lb
