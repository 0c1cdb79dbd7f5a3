#pragma once
// Turns landings into sparks, explosions, sounds and camera shake: player shots, supports and
// enemy shots.
#include "core/TheEnumManager.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class GameObject;

class TheEffectManager : public Component {
public:
    static constexpr int kShotgunSparks = 5;
    static constexpr float kSparkSpread = 1.0f;  // radius around a shotgun landing
    // The freeze ring drawn at scale 1 has this radius (world units); it is scaled to the
    // freeze's range so that it shows which zombies froze.
    float fFreezeRingRadius = 1.85f;

    GameObject* _effectOfBullet = nullptr;   // last spark or explosion placed for a shot
    GameObject* _effectOfSupport = nullptr;  // last support explosion
    GameObject* _effectOfFreeze = nullptr;   // last freeze ring

    // Handler of OnBulletCompleted: only the weapon and the point matter here.
    void EffectOfBullet(WEAPON _weapon, Vec2 _pos, float _range, int _damage);
    // Handler of OnSupportCompleted.
    void EffectOfSupport(SUPPORT _support, Vec2 _pos);
    // Handler of OnZombieBulletCompleted.
    void EffectOfZombieBullet(ZOMBIE _zombie, Vec2 _pos);

protected:
    // When active: the three handlers.
    void OnEnable() override;
    // When inactive: drops them.
    void OnDisable() override;

private:
    // Takes a copy of `_kind`, places it at `_pos` and activates it.
    GameObject* Place(POOLING_OBJECT _kind, Vec2 _pos);
};

}  // namespace lb
