#pragma once
// The look of a flame puff: it grows and spins while its Bullet carries it.
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class BulletFire : public Component {
public:
    Transform* m_tranform = nullptr;
    Vec3 _scale{0.05f, 0.05f, 0.05f};  // growth per frame
    float _angle = -8.0f;              // spin per frame, degrees
    Vec3 _euler{};                     // accumulated rotation; never reset

protected:
    // When created: its transform.
    void Awake() override;
    // On every activation: back to its own size.
    void OnEnable() override;
    // Every frame at normal speed while playing: grow and spin.
    void Update(float dt) override;
};

}  // namespace lb
