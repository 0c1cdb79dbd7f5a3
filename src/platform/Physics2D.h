#pragma once
// The trigger step and point queries over the active 2D colliders.
//
// Broad phase: sort and sweep along the axis on which the colliders spread the most (a solid
// looks ahead among the triggers only, since two solids never pair), then exact shape tests.
// Buffers are kept between frames, so a steady frame allocates nothing.
#include <cstdint>
#include <vector>

#include "platform/Engine.h"
#include "platform/Shape2D.h"

namespace lb {

class Collider2D;
class Component;

class Physics2D final : public EngineSystem {
public:
    static Physics2D& Get();

    // ---- queries (live transforms, not the last step's) ----------------------------------------
    // The collider under the point: the one nearest the viewer (smallest world z, as drawn on top);
    // on equal z the one created last. nullptr when none. Triggers count.
    static Collider2D* OverlapPoint(Vec2 world);
    // Every collider under the point, in the same order (topmost first). Returns how many.
    static int OverlapPointAll(Vec2 world, std::vector<Collider2D*>& out);

    int activeColliders() const { return static_cast<int>(active_.size()); }
    // Pairs overlapping as of the last step (entered and not yet separated).
    int overlappingPairs() const { return static_cast<int>(previous_.size()); }

    // After invocations: finds the pairs that began to overlap and tells both objects.
    void OnPhysics() override;

private:
    friend class Collider2D;
    Physics2D() = default;
    void Add(Collider2D* c);
    void Remove(Collider2D* c);  // also forgets its pairs
    void Deliver(Collider2D* self, Collider2D* other);

    struct Body {
        Collider2D* collider;
        Shape2D shape;
        const void* owner;  // its GameObject: colliders of one object never pair
        bool trigger;
    };
    struct Pair {
        uint64_t key;  // lower serial in the high half
        Collider2D* a;
        Collider2D* b;
    };

    std::vector<Collider2D*> active_;
    // per-step buffers, reused
    std::vector<Body> bodies_;
    struct Span {
        float min, max;  // the bounds on the sweep axis
        uint32_t body;   // index in bodies_
    };
    std::vector<Span> order_;  // kept from step to step as the next one's first guess
    std::vector<uint32_t> triggers_;  // positions in order_ of the triggers
    std::vector<Pair> current_, previous_, entered_;
    std::vector<Component*> receivers_;
};

}  // namespace lb
