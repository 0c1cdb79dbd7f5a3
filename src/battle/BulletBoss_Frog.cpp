/*
 * Carries a shot along a raised curve to a random landing point, where it damages the defense
 * line, explodes and deactivates. OnEnable resets the flight state on each activation and takes
 * the current position as the start, so the launcher has to place the object before activating it.
 */
#include "battle/BulletBoss_Frog.h"

#include "framework/TheSoundManager.h"
#include "battle/SmockOfBazoka.h"
#include "battle/TheObjectPoolingManager.h"
#include "core/TheEventManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace lb {

void BulletBoss_Frog::OnEnable() {
    m_gameobject = gameObject;
    m_tranform = transform();
    vTagetPos = {Random::Range(-8.5f, -6.6f), Random::Range(-1.0f, 4.0f)};
    vOriginalPos = m_tranform->position().xy();
    vCurrentPos = vOriginalPos;
    fTimeBezier = 0;
    _time = SmockOfBazoka::kTrailStep;
    _landed = false;
}

void BulletBoss_Frog::Smock() {
    if (GameObject* puff = SmockOfBazoka::Trail(_time, vCurrentPos)) _smock = puff;
}

void BulletBoss_Frog::Update(float dt) {
    if (_landed) return;
    fTimeBezier += dt * fSpeed;
    // The curve is computed from the fixed start rather than the last position, so frame errors
    // don't add up.
    vCurrentPos = m_Bezier.GetBezier(vOriginalPos, vTagetPos, 5.0f, fTimeBezier);
    m_tranform->SetPosition(Vec3{vCurrentPos, 0});
    if (fSpin != 0) m_tranform->SetRotation(m_tranform->rotation() + fSpin * dt);
    Smock();
    if (fTimeBezier < 0.95f) return;
    _landed = true;
    TheEventManager::ZombieEvent_OnZombieAttack(static_cast<float>(iDamage));
    // The blast uses the current position, since at 0.95 the shot is still short of its target.
    _effect = TheObjectPoolingManager::Place(POOLING_OBJECT::main_exploison, Vec3{vCurrentPos, 0});
    if (TheSoundManager::Instance) TheSoundManager::Instance->PlaySound(SOUND::sfx_explosion_grenade);
    m_gameobject->SetActive(false);
}

}  // namespace lb
