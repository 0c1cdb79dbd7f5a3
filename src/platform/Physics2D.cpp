#include "platform/Physics2D.h"

#include <algorithm>

#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/NearlySorted.h"

namespace lb {

Physics2D& Physics2D::Get() {
    static Physics2D physics;
    return physics;
}

// ---- membership -----------------------------------------------------------------------------

void Physics2D::Add(Collider2D* c) {
    if (c->slot_ >= 0) return;
    c->slot_ = static_cast<int>(active_.size());
    active_.push_back(c);
}

void Physics2D::Remove(Collider2D* c) {
    if (c->slot_ < 0) return;
    const auto slot = static_cast<size_t>(c->slot_);
    active_[slot] = active_.back();
    active_[slot]->slot_ = static_cast<int>(slot);
    active_.pop_back();
    c->slot_ = -1;
    std::erase_if(previous_, [c](const Pair& p) { return p.a == c || p.b == c; });
}

// ---- the step -------------------------------------------------------------------------------

void Physics2D::OnPhysics() {
    bodies_.clear();
    bool anyTrigger = false;
    for (Collider2D* c : active_) {
        bodies_.push_back({c, c->WorldShape(), c->gameObject, c->isTrigger});
        anyTrigger |= c->isTrigger;
    }
    current_.clear();
    if (anyTrigger && bodies_.size() > 1) {
        // Sweep along the axis with the wider spread of centres; fewer bounds overlap on it.
        float lo[2] = {bodies_[0].shape.center.x, bodies_[0].shape.center.y};
        float hi[2] = {lo[0], lo[1]};
        for (const Body& b : bodies_) {
            lo[0] = std::min(lo[0], b.shape.center.x), hi[0] = std::max(hi[0], b.shape.center.x);
            lo[1] = std::min(lo[1], b.shape.center.y), hi[1] = std::max(hi[1], b.shape.center.y);
        }
        const bool alongX = hi[0] - lo[0] >= hi[1] - lo[1];
        auto minOf = [alongX](const Body& b) { return alongX ? b.shape.min.x : b.shape.min.y; };
        auto maxOf = [alongX](const Body& b) { return alongX ? b.shape.max.x : b.shape.max.y; };

        // The bounds on the sweep axis beside each body's index, sorted by their start; and where
        // the triggers stand in that order. Two solids never pair, so a solid looks ahead only
        // among the triggers: a crowd of solids with a few triggers costs a few checks each.
        // Last step's order, whatever it held, is a permutation of as many bodies: with their new
        // bounds it is nearly sorted (things move a little a frame, one that left or came moves
        // one entry), and an insertion sort puts it right.
        const auto byMin = [](const Span& l, const Span& r) { return l.min < r.min; };
        if (order_.size() == bodies_.size()) {
            for (Span& span : order_) span = {minOf(bodies_[span.body]), maxOf(bodies_[span.body]), span.body};
            SortNearlySorted(order_, byMin);
        } else {
            order_.resize(bodies_.size());
            for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = {minOf(bodies_[i]), maxOf(bodies_[i]), i};
            std::sort(order_.begin(), order_.end(), byMin);
        }
        triggers_.clear();
        for (uint32_t i = 0; i < order_.size(); ++i)
            if (bodies_[order_[i].body].trigger) triggers_.push_back(i);

        auto check = [this](const Body& a, const Body& b) {
            if (a.owner == b.owner || !Shape2D::Overlap(a.shape, b.shape)) return;
            Collider2D* first = a.collider;
            Collider2D* second = b.collider;
            if (second->serial() < first->serial()) std::swap(first, second);
            current_.push_back({(uint64_t(first->serial()) << 32) | second->serial(), first, second});
        };
        size_t nextTrigger = 0;  // the first trigger after position i
        for (size_t i = 0; i < order_.size(); ++i) {
            while (nextTrigger < triggers_.size() && triggers_[nextTrigger] <= i) ++nextTrigger;
            const Body& a = bodies_[order_[i].body];
            const float reach = order_[i].max;
            if (a.trigger) {
                for (size_t j = i + 1; j < order_.size() && !(order_[j].min > reach); ++j)
                    check(a, bodies_[order_[j].body]);
            } else {
                for (size_t t = nextTrigger; t < triggers_.size() && !(order_[triggers_[t]].min > reach); ++t)
                    check(a, bodies_[order_[triggers_[t]].body]);
            }
        }
        std::sort(current_.begin(), current_.end(), [](const Pair& l, const Pair& r) { return l.key < r.key; });
    }

    // Pairs now overlapping that were not before.
    entered_.clear();
    size_t p = 0;
    for (const Pair& now : current_) {
        while (p < previous_.size() && previous_[p].key < now.key) ++p;
        if (p == previous_.size() || previous_[p].key != now.key) entered_.push_back(now);
    }
    previous_.swap(current_);

    // Callbacks may deactivate colliders (which drops their pairs); skip those that left.
    for (const Pair& pair : entered_) {
        if (pair.a->slot_ < 0 || pair.b->slot_ < 0) continue;
        Deliver(pair.a, pair.b);
        if (pair.a->slot_ < 0 || pair.b->slot_ < 0) continue;
        Deliver(pair.b, pair.a);
    }
}

void Physics2D::Deliver(Collider2D* self, Collider2D* other) {
    // Every component of the object, enabled or not (a disabled behaviour may want to wake up on
    // contact). A copy: the handlers may add components.
    receivers_.clear();
    for (auto& c : self->gameObject->components()) receivers_.push_back(c.get());
    for (Component* c : receivers_) {
        if (c->destroyed_) continue;
        c->OnTriggerEnter2D(other);
        if (self->slot_ < 0) return;  // the handler took this collider out
    }
}

// ---- queries --------------------------------------------------------------------------------

namespace {

// Nearer the viewer first (smaller z), then the one created later.
bool Above(const Collider2D* l, float lz, const Collider2D* r, float rz) {
    if (lz != rz) return lz < rz;
    return l->serial() > r->serial();
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vec2 world) {
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : Get().active_) {
        if (!c->OverlapPoint(world)) continue;
        const float z = c->gameObject->transform.position().z;
        if (!best || Above(c, z, best, bestZ)) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

int Physics2D::OverlapPointAll(Vec2 world, std::vector<Collider2D*>& out) {
    out.clear();
    for (Collider2D* c : Get().active_)
        if (c->OverlapPoint(world)) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const Collider2D* l, const Collider2D* r) {
        return Above(l, l->gameObject->transform.position().z, r, r->gameObject->transform.position().z);
    });
    return static_cast<int>(out.size());
}

}  // namespace lb
