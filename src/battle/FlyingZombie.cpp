/*
 * Flies a zombie between random hover points and fires on a repeating timer that runs apart from
 * the movement. Init seeds the position and target that Move works with and starts the timer. Shot
 * takes a pooled bullet, places and configures it, and only then activates it.
 */
#include "battle/FlyingZombie.h"

#include "framework/TheSoundManager.h"
#include "battle/TheObjectPoolingManager.h"
#include "battle/ZombieBullet.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "progress/ZombieData.h"

namespace lb {

void FlyingZombie::Init() {
    vCurrentPos = _tranOfThis->position();
    vTargetPos = GetTargetPos();
    const float first = Random::Range(2.0f, 4.0f);
    const float every = Random::Range(3.0f, 5.0f);
    InvokeRepeating(&FlyingZombie::Shot, first, every);
}

Vec3 FlyingZombie::GetTargetPos() const {
    return {Random::Range(_targetXmin, _targetXmax), Random::Range(_targetYmin, _targetYmax), 0};
}

void FlyingZombie::Move() {
    const Vec2 next = MoveTowards(vCurrentPos.xy(), vTargetPos.xy(), fSpeedMove * Time::deltaTime());
    // Depth follows height: a flyer at y = 2 also gets z = 2.
    vCurrentPos = {next.x, next.y, next.y};
    // Arrived (within the usual tolerance): the next hover point.
    if (Vec2::Distance(next, vTargetPos.xy()) < 1e-5f) vTargetPos = GetTargetPos();
    _tranOfThis->SetPosition(vCurrentPos);
}

void FlyingZombie::Shot() {
    // The timer keeps running at zero speed; a shot that falls due is dropped, not put off.
    if (fSpeedMove == 0) return;  // frozen
    if ((DATA->eZombie == ZOMBIE::ruoi || DATA->eZombie == ZOMBIE::muoi) && TheSoundManager::Instance)
        TheSoundManager::Instance->PlaySound(SOUND::sfx_zombie_ruoi_shot);
    const Vec2 muzzle = m_TranOfOriginalBulletPos ? m_TranOfOriginalBulletPos->position().xy() : CenterPos();
    // The target keeps the muzzle's height and lies at an x between -8 and -5.
    _targetposofbullet = {Random::Range(-8.0f, -5.0f), muzzle.y};
    if (!(_bullet = TheObjectPoolingManager::Take(POOLING_OBJECT::bullet_of_zombie))) return;
    _bullet->transform.SetPosition(Vec3{muzzle, 0});
    if (auto* shot = _bullet->GetComponent<ZombieBullet>())
        shot->SetBullet(DATA->eZombie, DATA->GetDamage(), _targetposofbullet, vScaleOfBullet, sprBullet);
    _bullet->SetActive(true);
}

}  // namespace lb
