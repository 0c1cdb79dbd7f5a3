/*
 * Flies an enemy shot along a curve and turns its landing into damage, an explosion and a sound.
 * OnEnable picks the two ends of the flight, Update advances the shared progress fTimeBezier, and
 * SetUp supplies the damage that is sent only on landing.
 */
#include "battle/ZombieBullet_Bezier.h"

#include "framework/TheSoundManager.h"
#include "battle/TheObjectPoolingManager.h"
#include "core/TheEventManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace lb {

void ZombieBullet_Bezier::Awake() {
    m_gameobject = gameObject;
    m_tranform = transform();
}

void ZombieBullet_Bezier::OnEnable() {
    vTagetPos = {Random::Range(-8.5f, -6.6f), Random::Range(-1.0f, 4.0f)};
    vOriginalPos = transform()->position().xy();
    vCurrentPos = vOriginalPos;
}

void ZombieBullet_Bezier::SetUp(ZOMBIE _zombie, float _Damage) {
    fDamage = _Damage;
    eZombie = _zombie;
}

void ZombieBullet_Bezier::Update(float dt) {
    fTimeBezier += dt * fSpeed;
    vCurrentPos = m_Bezier.GetBezier(vOriginalPos, vTagetPos, 5.0f, fTimeBezier);
    m_tranform->SetPosition(Vec3{vCurrentPos, 0});
    if (fTimeBezier < 0.95f) return;
    TheEventManager::ZombieEvent_OnZombieAttack(fDamage);
    _effect = TheObjectPoolingManager::Place(POOLING_OBJECT::main_exploison, Vec3{vCurrentPos, 0});
    if (TheSoundManager::Instance) TheSoundManager::Instance->PlaySound(SOUND::sfx_explosion_grenade);
    // OnEnable leaves the progress alone, so this reset is what starts the next flight at the
    // beginning of the curve.
    fTimeBezier = 0;
    m_gameobject->SetActive(false);
}

void ZombieBullet_Bezier::OnDisable() { transform()->SetPosition(Vec3{100, 100, 0}); }

}  // namespace lb
