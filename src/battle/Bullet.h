#pragma once
// A straight projectile that flies at its template's speed to its target point and lands
// there: no collision on the way. Player bullets announce OnBulletCompleted.
#include "core/TheEnumManager.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class GameObject;
class Sprite;
class SpriteRenderer;

class Bullet : public Component {
public:
    WEAPON eWeapon = WEAPON::colt_python;  // player mode
    ZOMBIE eZombie = ZOMBIE::zombie_1;     // enemy mode
    bool bBulletOfPlayer = true;
    SpriteRenderer* m_SpriteRenderer = nullptr;
    Transform* _tranOfThis = nullptr;
    GameObject* _gameobject = nullptr;
    Vec2 vTargetPos{};
    Vec2 vCurrentPos{};
    float fSpeed = 30;   // world units per second; authored on each template
    int iDamage = 0;
    float fRange = 0;

    static constexpr Vec2 kParking{100, 100};

    void SetBullet(WEAPON _weapon, Vec2 _startPos, Vec2 _targetPos, float _angle, float _range, int _damage,
                   const Sprite* _spriteOfBullet, Vec3 _scaleOfBullet);
    void SetBullet(WEAPON _weapon, Vec2 _startPos, Vec2 _targetPos, float _angle, float _range, int _damage);
    void SetBullet(ZOMBIE _zombie, Vec2 _startPos, Vec2 _targetPos, float _angle, int _damage);
    virtual void BulletComplete();

protected:
    // When created: finds its own object, transform and renderer.
    void Awake() override;
    // Every frame while active: flies towards the target and lands on it.
    void Update(float dt) override;
    // On deactivation (landed or returned): parks at (100, 100).
    void OnDisable() override;

private:
    void Place(Vec2 _startPos, Vec2 _targetPos, float _angle);
};

}  // namespace lb
