/*
 * Moves a shed item along a simple ballistic path: activation draws its velocity and spin, each
 * update integrates them, and deactivation parks it.
 */
#include "battle/RemoveItem.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"

namespace lb {

void RemoveItem::OnEnable() {
    _age = 0;
    // Knocked off away from the line (zombies face -x), with a small hop.
    vVelocity = {Random::Range(0.8f, 2.0f), Random::Range(2.5f, 4.0f)};
    fSpin = Random::Range(-360.0f, -180.0f);
    if (sprItems) sprItems->color.a = 1;
}

void RemoveItem::Update(float dt) {
    _age += dt;
    vVelocity.y -= kGravity * dt;
    Transform* t = transform();
    t->SetPosition(Vec3{t->position().xy() + vVelocity * dt, 0});
    t->SetRotation(t->rotation() + fSpin * dt);
    if (sprItems) {
        // With the default 0.9 second life, fading starts at 0.54; at 0.72 the alpha is 1 - 0.18 /
        // 0.36 = 0.5.
        const float fadeFrom = fLifeTime * 0.6f;
        sprItems->color.a = _age <= fadeFrom ? 1.0f : Clamp01(1.0f - (_age - fadeFrom) / (fLifeTime - fadeFrom));
    }
    if (_age >= fLifeTime) gameObject->SetActive(false);
}

void RemoveItem::OnDisable() { transform()->SetPosition(Vec3{100, 100, 0}); }

}  // namespace lb
