/*
 * Animates one pooled smoke puff and spaces out the puffs of a trail. Activation restores what the
 * previous use changed, and updates then alter position, scale and alpha until the puff
 * deactivates itself.
 */
#include "battle/SmockOfBazoka.h"

#include "battle/TheObjectPoolingManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace lb {

GameObject* SmockOfBazoka::Trail(float& _time, Vec2 _at) {
    if (_time > 0) {
        // The call that uses up the wait still yields nothing; the puff comes on the next one.
        _time -= Time::deltaTime();
        return nullptr;
    }
    _time = kTrailStep;
    return TheObjectPoolingManager::Place(POOLING_OBJECT::smock_of_bazoka, Vec3{_at, 0});
}

void SmockOfBazoka::Awake() {
    m_gameobject = gameObject;
    m_tranform = transform();
    if (!m_SpriteRenderder) m_SpriteRenderder = gameObject->GetComponent<SpriteRenderer>();
    vOriginalScale = m_tranform->localScale;
}

void SmockOfBazoka::OnEnable() {
    m_tranform->SetRotation(static_cast<float>(Random::RangeInt(0, 359)));
    vCurrentScale = vOriginalScale;
    m_tranform->localScale = vCurrentScale;
    vCurrentPos = m_tranform->position().xy();
    m_Color = Color::White();
    if (m_SpriteRenderder) m_SpriteRenderder->color = m_Color;
}

void SmockOfBazoka::Update(float /*dt*/) {
    // The steps below are per frame, not scaled by time, so a paused or slowed game must skip
    // them. Alpha runs out after about 125 frames.
    if (Time::timeScale() != 1.0f) return;
    m_Color.a -= kFade;
    if (m_SpriteRenderder) m_SpriteRenderder->color = m_Color;
    if (m_Color.a <= 0) m_gameobject->SetActive(false);
    vCurrentPos.y += kRise;
    m_tranform->SetPosition(vCurrentPos);
    vCurrentScale = vCurrentScale - _temp;
    m_tranform->localScale = vCurrentScale;
}

}  // namespace lb
