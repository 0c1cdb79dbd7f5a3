/*
 * Flies a shot level to a random x near the line, then damages the defense, explodes and
 * deactivates. Awake caches the transform that OnEnable needs, and OnEnable re-aims on each
 * activation from wherever the object then stands.
 */
#include "battle/BulletBoss_Soldier.h"

#include "framework/TheSoundManager.h"
#include "battle/SmockOfBazoka.h"
#include "battle/TheObjectPoolingManager.h"
#include "core/TheEventManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace lb {

void BulletBoss_Soldier::Awake() {
    _tranOfThis = transform();
    _gameobject = gameObject;
    vCurrentPos = _tranOfThis->position().xy();
}

void BulletBoss_Soldier::OnEnable() {
    vCurrentPos = _tranOfThis->position().xy();
    // Keeping the current y is what makes the flight level.
    vTargetPos = {Random::Range(-8.5f, -6.5f), vCurrentPos.y};
    _time = SmockOfBazoka::kTrailStep;
    _landed = false;
}

void BulletBoss_Soldier::Smock() {
    if (GameObject* puff = SmockOfBazoka::Trail(_time, vCurrentPos)) _smock = puff;
}

void BulletBoss_Soldier::Update(float dt) {
    if (_landed) return;
    vCurrentPos = MoveTowards(vCurrentPos, vTargetPos, fSpeed * dt);
    Smock();
    if (vCurrentPos == vTargetPos) {
        // Set before the attack is posted, so one flight can't deal its damage twice.
        _landed = true;
        TheEventManager::ZombieEvent_OnZombieAttack(static_cast<float>(iDamage));
        _effect = TheObjectPoolingManager::Place(POOLING_OBJECT::main_exploison, Vec3{vTargetPos, 0});
        if (TheSoundManager::Instance) TheSoundManager::Instance->PlaySound(SOUND::sfx_explosion_grenade);
        _gameobject->SetActive(false);
    }
    // Also runs on the landing frame, leaving the deactivated object at its impact point.
    _tranOfThis->SetPosition(Vec3{vCurrentPos, 0});
}

}  // namespace lb
