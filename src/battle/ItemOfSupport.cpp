/*
 * Flies a pooled item: SetMove arms it, Update adds dt * fSpeed to its progress until that reaches
 * 1, so a flight at fSpeed 0.5 takes 2 seconds, then it reports the landing and deactivates the
 * object.
 */
#include "battle/ItemOfSupport.h"

#include "core/TheEventManager.h"
#include "platform/GameObject.h"

namespace lb {

void ItemOfSupport::Awake() {
    m_gameobject = gameObject;
    m_tranform = &gameObject->transform;
}

void ItemOfSupport::SetMove(Vec2 _from, Vec2 _to) {
    vFrom = _from;
    vTo = _to;
    _time = 0;
    _allowMove = true;
}

void ItemOfSupport::Update(float dt) {
    if (!_allowMove) return;
    vEuler.z -= kSpinPerFrame;
    _time += dt * fSpeed;
    vCurrentPos = m_bezier.GetBezier(vFrom, vTo, fHigh, _time);
    m_tranform->SetPosition(vCurrentPos);
    m_tranform->localRotation = vEuler.z;
    if (_time >= 1) {
        // Cleared before the event, so a reused item rests until its next SetMove.
        _allowMove = false;
        TheEventManager::PostEvent_OnSupportCompleted(eSupport, vCurrentPos);
        m_gameobject->SetActive(false);
    }
}

}  // namespace lb
