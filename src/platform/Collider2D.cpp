#include "platform/Collider2D.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/PlatformSystems.h"

namespace lb {

namespace {
uint32_t g_nextSerial = 1;
}

Collider2D::Collider2D() : serial_(g_nextSerial++) { PlatformSystems::Install(); }

// The engine always disables a component before destroying it, so there is nothing to leave here
// (and at process exit the physics step may already be gone).
Collider2D::~Collider2D() = default;

Shape2D Collider2D::WorldShape() const {
    const Transform& t = gameObject->transform;
    const Vec2 scale = t.lossyScale();
    return MakeShape(t.TransformPoint(offset), {std::fabs(scale.x), std::fabs(scale.y)}, t.rotation());
}

void Collider2D::OnEnable() { Physics2D::Get().Add(this); }

void Collider2D::OnDisable() { Physics2D::Get().Remove(this); }

}  // namespace lb
