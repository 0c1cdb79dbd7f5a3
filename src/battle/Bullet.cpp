/*
 * Moves a projectile in a straight line to a fixed point and announces the landing through events.
 * A SetBullet overload has to run before each flight, because it fixes start, target, damage and
 * the mode that decides which events BulletComplete posts. Update then steps towards the target;
 * on arrival it posts first and deactivates second, which brings OnDisable and the parking spot.
 */
#include "battle/Bullet.h"

#include "battle/TheZombieManager.h"
#include "core/TheEventManager.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"

namespace lb {

void Bullet::Awake() {
    _gameobject = gameObject;
    _tranOfThis = transform();
    if (!m_SpriteRenderer) m_SpriteRenderer = gameObject->GetComponent<SpriteRenderer>();
}

// Looks the transform up itself, so a SetBullet call that comes before Awake still works.
void Bullet::Place(Vec2 _startPos, Vec2 _targetPos, float _angle) {
    if (!_tranOfThis) _tranOfThis = transform();
    vCurrentPos = _startPos;
    _tranOfThis->SetPosition(_startPos);
    _tranOfThis->SetRotation(_angle);
    vTargetPos = _targetPos;
}

void Bullet::SetBullet(WEAPON _weapon, Vec2 _startPos, Vec2 _targetPos, float _angle, float _range, int _damage,
                       const Sprite* _spriteOfBullet, Vec3 _scaleOfBullet) {
    SetBullet(_weapon, _startPos, _targetPos, _angle, _range, _damage);
    if (!m_SpriteRenderer) m_SpriteRenderer = gameObject->GetComponent<SpriteRenderer>();
    // A null sprite keeps the picture the bullet already has.
    if (m_SpriteRenderer && _spriteOfBullet) m_SpriteRenderer->sprite = _spriteOfBullet;
    _tranOfThis->localScale = Vec3{_scaleOfBullet.x, _scaleOfBullet.y, _scaleOfBullet.z};
}

void Bullet::SetBullet(WEAPON _weapon, Vec2 _startPos, Vec2 _targetPos, float _angle, float _range, int _damage) {
    eWeapon = _weapon;
    bBulletOfPlayer = true;
    Place(_startPos, _targetPos, _angle);
    iDamage = _damage;
    fRange = _range;
}

void Bullet::SetBullet(ZOMBIE _zombie, Vec2 _startPos, Vec2 _targetPos, float _angle, int _damage) {
    // eWeapon and fRange keep their earlier values here; BulletComplete doesn't read them in enemy
    // mode.
    eZombie = _zombie;
    bBulletOfPlayer = false;
    Place(_startPos, _targetPos, _angle);
    iDamage = _damage;
    if (!m_SpriteRenderer) m_SpriteRenderer = gameObject->GetComponent<SpriteRenderer>();
    if (m_SpriteRenderer)
        if (const TheZombieManager* zm = TheZombieManager::Instance)
            if (const auto* entry = zm->GetSpriteBullet(_zombie)) m_SpriteRenderer->sprite = entry->sprBulletSprite;
}

void Bullet::Update(float dt) {
    vCurrentPos = _tranOfThis->position().xy();
    vCurrentPos = MoveTowards(vCurrentPos, vTargetPos, dt * fSpeed);
    _tranOfThis->SetPosition(vCurrentPos);
    // The exact comparison relies on MoveTowards returning the target itself once it is within one
    // step.
    if (vCurrentPos == vTargetPos) {
        BulletComplete();
        // Deactivating parks it; it must not be moved back onto the field afterwards.
        _gameobject->SetActive(false);
    }
}

void Bullet::BulletComplete() {
    if (bBulletOfPlayer) {
        TheEventManager::PostEvent_OnBulletCompleted(eWeapon, vTargetPos, fRange, iDamage);
    } else {
        // An enemy shot posts twice: the landing itself, then its damage for the defense line.
        TheEventManager::PostEvent_OnZombieBulletCompleted(eZombie, vTargetPos);
        TheEventManager::ZombieEvent_OnZombieAttack(static_cast<float>(iDamage));
    }
}

void Bullet::OnDisable() { transform()->SetPosition(kParking); }

}  // namespace lb
