/*
 * Refills the timer before retiring the object, so a deactivated copy holds a full fTimeLife even
 * before OnEnable sets it again.
 */
#include "battle/TimeLife.h"

#include "platform/GameObject.h"

namespace lb {

void TimeLife::Awake() { _gameobject = gameObject; }

void TimeLife::OnEnable() { fCountTime = fTimeLife; }

void TimeLife::Update(float dt) {
    fCountTime -= dt;
    if (fCountTime > 0) return;
    fCountTime = fTimeLife;
    if (eType == TYPE::Destroy)
        GameObject::Destroy(_gameobject);
    else
        _gameobject->SetActive(false);
}

}  // namespace lb
