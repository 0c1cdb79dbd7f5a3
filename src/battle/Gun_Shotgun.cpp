#include "battle/Gun_Shotgun.h"

#include "battle/Bullet.h"
#include "battle/TheObjectPoolingManager.h"
#include "platform/GameObject.h"

namespace lb {

void Gun_Shotgun::Shot() {
    if (!BeginShot(true)) return;
    PlayRecoil();
    // Both shotguns sound and land as the shotgun (five sparks where the pellet lands).
    PlayGunSfx(WEAPON::shotgun);
    vTargetOfBullet = SpreadAim();
    if (GameObject* obj = TheObjectPoolingManager::Take(POOLING_OBJECT::bullet_of_shotgun)) {
        const Vec2 muzzle = MuzzlePosition();
        fAngelZ = GetRoatateZ(muzzle, vTargetOfBullet);
        _bullet = obj->GetComponent<Bullet>();
        if (_bullet)
            _bullet->SetBullet(WEAPON::shotgun, muzzle, vTargetOfBullet, fAngelZ, fRangeOfGBullet, iDamageOfGun,
                               sprBullet, vScaleOfBullet);
        obj->SetActive(true);
    }
    EndShot();
}

}  // namespace lb
