/*
 * Starts a coroutine on creation that places pooled blood splashes at random points around the
 * object, with a sound for each, then destroys the object.
 */
#include "battle/EffectBigBlood.h"

#include "battle/BattleSound.h"
#include "battle/TheObjectPoolingManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace lb {

void EffectBigBlood::Awake() {
    const Vec3 p = gameObject->transform.position();
    vCurrentPos = Vec2{p.x, p.y};
    StartRoutine(IeBlood(NumberOfBlood));
}

Routine EffectBigBlood::IeBlood(int _loop) {
    for (int i = 0; i < _loop; ++i) {
        _blood = TheObjectPoolingManager::Take(POOLING_OBJECT::zombie_blood_exploison);
        // A failed take skips the wait as well, so the burst just gets shorter.
        if (!_blood) continue;
        vTempPos = vCurrentPos + Random::insideUnitCircle() * kRadius;
        // Positioned before activation, so the splash never appears at its old place.
        _blood->transform.SetPosition(vTempPos);
        _blood->SetActive(true);
        BattleSound::ZombieExplosion();
        co_await WaitSeconds(_time);
    }
    GameObject::Destroy(gameObject);
}

}  // namespace lb
