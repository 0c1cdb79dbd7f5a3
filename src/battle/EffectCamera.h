#pragma once
// Shakes the battle camera around its rest position for a budget of time.
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class EffectCamera : public Component {
public:
    static inline EffectCamera* Instance = nullptr;

    // Shake strengths; each sets a budget of (value + 1) × 0.03.
    enum class LEVEL { level_1, level_2, level_3, level_4, level_5, level_6 };

    Transform* m_tranform = nullptr;
    Vec3 vOriginalPos{};
    bool bAllowshaking = false;
    float shakeDuration = 0;    // budget left
    float shakeAmount = 0.1f;   // radius of the random offset, world units
    float decreaseFactor = 0.5f;  // budget used per second

    // Replaces the remaining budget and starts shaking.
    void ShakingCamera(LEVEL _level);
    // Changes the budget of a running shake only.
    void ShakingCamera(float _shakeDuration);

protected:
    void Awake() override;
    // When active: the rest position is taken from the camera.
    void OnEnable() override;
    // Every frame: a random offset while budget is left, then back to rest.
    void Update(float dt) override;
    // When inactive: forgets Instance.
    void OnDisable() override;
};

}  // namespace lb
