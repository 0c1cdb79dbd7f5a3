/*
 * Draws an arc to the aimed point and posts the hit there in the same call, without a projectile.
 */
#include "battle/Gun_Electric.h"

#include "battle/ElectricLine.h"
#include "core/TheEventManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"

namespace lb {

void Gun_Electric::Init() {
    const Template* tmpl = Resources::LoadTemplate(objElectricLine);
    // Without the template line_renderer stays null; shots then still spend ammunition and post
    // their hit, only without an arc.
    if (!tmpl) return;
    objElectricLineCopy = Instantiate(*tmpl);
    line_renderer = objElectricLineCopy->GetComponent<ElectricLine>();
}

void Gun_Electric::Shot() {
    if (!BeginShot()) return;
    PlayRecoil();
    PlayGunSfx(WEAPON::stun_gun);
    const Vec2 aim = SpreadAim();
    vPosStart = Vec3{MuzzlePosition(), kArcDepth};
    vTargetOfBullet = Vec3{aim, kArcDepth};
    if (line_renderer) line_renderer->Shot(vPosStart, vTargetOfBullet);
    // Nothing flies: the arc's end is hit at once.
    TheEventManager::PostEvent_OnBulletCompleted(WEAPON::stun_gun, aim, fRangeOfGBullet, iDamageOfGun);
    EndShot();
}

}  // namespace lb
