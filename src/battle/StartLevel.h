#pragma once
// The start target on the battlefield: no wave comes until a shot lands within 2 units of it,
// a grenade within 4, or a big bomb anywhere; then it explodes, starts the level and goes away.
#include "core/TheEnumManager.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class Transform;

class StartLevel : public Component {
public:
    // The target standing on the field, if any (the bot aims at it without searching the scene).
    static inline StartLevel* Instance = nullptr;

    static constexpr float kShotRange = 2.0f;
    static constexpr float kGrenadeRange = 4.0f;
    static constexpr int kFullHp = 20;

    int iHp = kFullHp;
    float _dis = 0;                         // distance of the last landing tested
    Vec3 vHpScale{1, 0.9f, 1};
    Transform* _tranOfHpBar = nullptr;      // its x scale shows iHp

    // Handler of OnBulletCompleted.
    void BeginLevel(WEAPON _weapon, Vec2 _pos, float _range, int _dam);
    // Handler of OnSupportCompleted.
    void TheEventManager_OnSupportCompleted(SUPPORT _support, Vec2 _pos);
    // Starts the level's wave sequence, explodes and deactivates the target.
    void LoadWave();
    void ShowHpBar();

protected:
    // When active: listens to shots and supports landing; it is the Instance.
    void OnEnable() override;
    // When inactive: stops listening and is no longer the Instance.
    void OnDisable() override;
};

}  // namespace lb
