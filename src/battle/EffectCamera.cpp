/*
 * Moves the camera to a new random spot around its recorded rest position each frame while a shake
 * has budget, so offsets do not add up, then restores that position.
 */
#include "battle/EffectCamera.h"

#include "platform/GameObject.h"
#include "platform/Random.h"

namespace lb {

void EffectCamera::Awake() {
    if (!Instance) Instance = this;
    m_tranform = &gameObject->transform;
}

void EffectCamera::OnEnable() {
    if (!Instance) Instance = this;
    vOriginalPos = m_tranform->localPosition;
}

void EffectCamera::OnDisable() {
    if (Instance == this) Instance = nullptr;
}

void EffectCamera::ShakingCamera(LEVEL _level) {
    // level_1 gives 1 × 0.03 = 0.03 and level_6 gives 0.18. With the default decreaseFactor of 0.5
    // a second they last about 0.06 s and 0.36 s.
    shakeDuration = static_cast<float>(static_cast<int>(_level) + 1) * 0.03f;
    bAllowshaking = true;
}

void EffectCamera::ShakingCamera(float _shakeDuration) { shakeDuration = _shakeDuration; }

void EffectCamera::Update(float dt) {
    if (!bAllowshaking) return;
    if (shakeDuration > 0) {
        const Vec3 offset = Random::insideUnitSphere() * shakeAmount;
        // The camera keeps its depth; only the picture moves.
        m_tranform->localPosition = Vec3{vOriginalPos.x + offset.x, vOriginalPos.y + offset.y, vOriginalPos.z};
        shakeDuration -= dt * decreaseFactor;
    } else {
        shakeDuration = 0;
        m_tranform->localPosition = vOriginalPos;
        bAllowshaking = false;
    }
}

}  // namespace lb
