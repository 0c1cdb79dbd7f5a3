/*
 * Fires one pooled bullet from the muzzle to a randomly spread aim point, between BeginShot and
 * EndShot of the base class.
 */
#include "battle/Gun_Normal.h"

#include "battle/Bullet.h"
#include "battle/TheObjectPoolingManager.h"
#include "platform/GameObject.h"
#include "progress/GunData.h"

namespace lb {

void Gun_Normal::Shot() {
    if (!BeginShot()) return;
    // BeginShot returns true only when it found a record, so the pointer can be used here.
    const WEAPON weapon = CurrentRecord()->eWeapon;
    PlayRecoil();
    PlayGunSfx(weapon);
    vTargetOfBullet = SpreadAim();
    if (GameObject* obj = TheObjectPoolingManager::Take(POOLING_OBJECT::bullet)) {
        const Vec2 muzzle = MuzzlePosition();
        fAngelZ = GetRoatateZ(muzzle, vTargetOfBullet);
        _bullet = obj->GetComponent<Bullet>();
        if (_bullet)
            _bullet->SetBullet(weapon, muzzle, vTargetOfBullet, fAngelZ, fRangeOfGBullet, iDamageOfGun, sprBullet,
                               vScaleOfBullet);
        obj->SetActive(true);
    }
    EndShot();
}

}  // namespace lb
