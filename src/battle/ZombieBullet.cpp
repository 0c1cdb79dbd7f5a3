/*
 * Carries a pooled shot from where it was placed to a fixed aim point, then posts the impact and
 * the damage and deactivates itself. SetBullet must supply target and damage for each flight, as
 * nothing here resets them.
 */
#include "battle/ZombieBullet.h"

#include "core/TheEventManager.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

namespace lb {

void ZombieBullet::Awake() {
    _gameobject = gameObject;
    _tranOfThis = transform();
}

void ZombieBullet::SetBullet(ZOMBIE _zombie, float _damage, Vec2 _to, Vec3 _scale, const Sprite* _sprite) {
    if (m_SpriteRenderer && _sprite) m_SpriteRenderer->sprite = _sprite;
    vTargetPos = _to;
    eZombie = _zombie;
    fDamage = _damage;
    transform()->localScale = _scale;
}

void ZombieBullet::Update(float dt) {
    vCurrentPos = MoveTowards(transform()->position().xy(), vTargetPos, fSpeed * dt);
    // Exact equality relies on MoveTowards ending on the target itself.
    if (vCurrentPos == vTargetPos) {
        BulletComplete();
        gameObject->SetActive(false);
        return;  // parked by the deactivation
    }
    transform()->SetPosition(Vec3{vCurrentPos, 0});
}

void ZombieBullet::BulletComplete() {
    TheEventManager::PostEvent_OnZombieBulletCompleted(eZombie, vTargetPos);
    TheEventManager::ZombieEvent_OnZombieAttack(fDamage);
}

// Update returns right after deactivating; otherwise its last line would overwrite this parking
// spot.
void ZombieBullet::OnDisable() { transform()->SetPosition(Vec3{100, 100, 0}); }

}  // namespace lb
