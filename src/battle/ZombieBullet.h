#pragma once
// A flyer's shot (pool `bullet_of_zombie`): flies straight to its aim point near the line and
// damages the line there.
#include "core/TheEnumManager.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;

class ZombieBullet : public Component {
public:
    ZOMBIE eZombie = ZOMBIE::ruoi;
    SpriteRenderer* m_SpriteRenderer = nullptr;
    Transform* _tranOfThis = nullptr;
    GameObject* _gameobject = nullptr;
    Vec2 vTargetPos{};
    Vec2 vCurrentPos{};
    float fSpeed = 6.0f;  // authored on the template
    float fDamage = 0;

    void SetBullet(ZOMBIE _zombie, float _damage, Vec2 _to, Vec3 _scale, const Sprite* _sprite);
    // Arrival: the impact and the damage.
    virtual void BulletComplete();

protected:
    // When created: caches its object and transform.
    void Awake() override;
    // Every frame: flies; on arrival lands and goes back to its pool.
    void Update(float dt) override;
    // On deactivation: parks at (100, 100).
    void OnDisable() override;
};

}  // namespace lb
