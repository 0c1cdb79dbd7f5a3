#pragma once
// Base of the 2D trigger shapes. The shape follows the object's transform: its offset is turned
// and scaled with the object, and its size scales with the object's lossy scale (sign ignored).
// Boxes turn with the object's rotation; circles take the larger of the two scale factors.
//
// A collider takes part in physics while its object is active and it is enabled. When a pair in
// which at least one collider is a trigger begins to overlap, every component of both objects
// (enabled or not) gets OnTriggerEnter2D(other) once, in the physics step: first the object of the
// older collider, then the other. It fires again only after they have separated, or after one of
// them was deactivated and came back. Colliders of the same object never pair.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Shape2D.h"

namespace lb {

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool isTrigger = false;
    Vec2 offset{};  // centre relative to the object, in its local units

    // The shape where the object stands now.
    Shape2D WorldShape() const;
    bool OverlapPoint(Vec2 world) const { return WorldShape().Contains(world); }
    // Creation order, for ties between colliders.
    uint32_t serial() const { return serial_; }

protected:
    // The shape from the world centre, the absolute lossy scale and the world rotation.
    virtual Shape2D MakeShape(Vec2 center, Vec2 scale, float degrees) const = 0;

    // Joins and leaves the physics step.
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class Physics2D;
    int slot_ = -1;  // index in the physics step's active list, -1 when out
    const uint32_t serial_;
};

}  // namespace lb
