/*
 * Scales and turns its object by fixed amounts per frame, not per second, and holds still while
 * the game is paused or slowed.
 */
#include "battle/BulletFire.h"

#include "battle/MainCode_Gameplay.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace lb {

void BulletFire::Awake() { m_tranform = transform(); }

// Without this, growth from the previous activation would carry over.
void BulletFire::OnEnable() { m_tranform->localScale = Vec3{1, 1, 1}; }

void BulletFire::Update(float /*dt*/) {
    const MainCode_Gameplay* gp = MainCode_Gameplay::Instance;
    if (Time::timeScale() != 1.0f || !gp || gp->eGameStatus != MainCode_Gameplay::GAME_STATUS::playing) return;
    _euler.z += _angle;
    m_tranform->localScale += _scale;
    m_tranform->SetRotation(_euler.z);
}

}  // namespace lb
