/*
 * Drives a boss through a cycle of walking to a random point, pausing, firing a burst and walking
 * on. Move acts only in the walk status; on arrival it picks the next point, leaves that status
 * and starts IeShot, which hands it back when done, so bursts do not overlap. While the boss
 * lives, an exit from IeShot that did not restore walk would leave it standing for good.
 */
#include "battle/ZombieBoss.h"

#include "battle/TheObjectPoolingManager.h"
#include "framework/TheSoundManager.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "progress/ZombieData.h"

namespace lb {

void ZombieBoss::Init() {
    vCurrentPos = _tranOfThis->position();
    vTargetPos = GetTargetPos();
    ebossStatus = Status::walk;
    if (m_animator) m_animator->Play(aniWalk);
}

Vec3 ZombieBoss::GetTargetPos() const {
    return {Random::Range(_targetXmin, _targetXmax), Random::Range(_targetYmin, _targetYmax), 0};
}

void ZombieBoss::PlayClip(const std::string& _clip) {
    if (m_animator && m_animator->currentClip() != _clip) m_animator->Play(_clip);
}

void ZombieBoss::Move() {
    if (ebossStatus != Status::walk) return;
    if (!IsFreezing) PlayClip(aniWalk);
    // bMoveBack is not read here, so hits do not push a boss back.
    const Vec2 next = MoveTowards(vCurrentPos.xy(), vTargetPos.xy(), fSpeedMove * Time::deltaTime());
    vCurrentPos = {next.x, next.y, next.y};
    if (Vec2::Distance(next, vTargetPos.xy()) < 1e-5f) {
        vTargetPos = GetTargetPos();
        ebossStatus = Status::idie;
        PlayClip(aniIdie);
        StartRoutine(IeShot());
    }
    _tranOfThis->SetPosition(vCurrentPos);
}

Routine ZombieBoss::IeShot() {
    if (!ALIVE) co_return;
    co_await WaitSeconds(_waitToAttack);
    // Freezing is tested only after a wait, so one that starts and ends within the wait goes
    // unnoticed. A frozen boss gives up the attack and returns to walk, where speed 0 holds it
    // until it thaws.
    if (IsFreezing) {
        ebossStatus = Status::walk;
        co_return;
    }
    ebossStatus = Status::attack;
    PlayClip(aniAttack);
    const ZOMBIE kind = DATA->eZombie;
    const Vec2 muzzle = m_TranOfOriginalBulletPos ? m_TranOfOriginalBulletPos->position().xy() : CenterPos();
    _targetposofbullet = {Random::Range(-8.0f, -5.0f), muzzle.y};
    if (TheSoundManager::Instance) {
        switch (kind) {
            case ZOMBIE::boss_frog: TheSoundManager::Instance->PlaySound(SOUND::sfx_boss_shot_stone); break;
            case ZOMBIE::boss_soldier: TheSoundManager::Instance->PlaySound(SOUND::sfx_boss_shot_fire); break;
            case ZOMBIE::boss_mug: TheSoundManager::Instance->PlaySound(SOUND::sfx_zom_bullet_explosion); break;
            default: break;
        }
    }
    co_await WaitSeconds(_waitToShot);
    // A boss_frog fires at 0, 0.1 and 0.2 s after the wind-up, since no wait follows the last
    // shot. Kinds not named here play the attack clip but fire nothing.
    const int shots = kind == ZOMBIE::boss_frog ? 3 : kind == ZOMBIE::boss_mug ? 2 : kind == ZOMBIE::boss_soldier ? 1 : 0;
    for (int i = 0; i < shots; ++i) {
        if (IsFreezing) {
            ebossStatus = Status::walk;
            co_return;
        }
        FireOne();
        if (i + 1 < shots) co_await WaitSeconds(_waitToShot2);
    }
    co_await WaitSeconds(_waitToIdie);
    if (IsFreezing) {
        ebossStatus = Status::walk;
        co_return;
    }
    PlayClip(aniIdie);
    co_await WaitSeconds(_waitToWalk);
    ebossStatus = Status::walk;
}

void ZombieBoss::FireOne() {
    if (!prefabBossBullet) return;
    const Vec2 muzzle = m_TranOfOriginalBulletPos ? m_TranOfOriginalBulletPos->position().xy() : CenterPos();
    GameObject* shot = TheObjectPoolingManager::Reuse(*prefabBossBullet);
    shot->transform.SetPosition(Vec3{muzzle, 0});
    shot->transform.localRotation = 0;
    // Activated only once it is at the muzzle, so its first frame does not start from where it was
    // parked.
    shot->SetActive(true);
}

}  // namespace lb
