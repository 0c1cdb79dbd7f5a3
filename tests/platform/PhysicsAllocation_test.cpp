// A steady physics step must not touch the heap: counts every operator new in this test binary
// while the step runs.
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "support/CountingNew.h"
#include "EngineFixture.h"
#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/Physics2D.h"

namespace lb::test {
namespace {

class Counter : public Component {
public:
    int entries = 0;

protected:
    void OnTriggerEnter2D(Collider2D*) override { ++entries; }
};

TEST_F(EngineTest, PhysicsStepAllocatesNothingOnceWarm) {
    std::vector<GameObject*> crowd;
    std::vector<Counter*> counters;
    for (int i = 0; i < 320; ++i) {
        GameObject* o = GameObject::Create("c");
        if (i % 2) {
            o->AddComponent<CircleCollider2D>()->radius = 0.3f;
        } else {
            auto* b = o->AddComponent<BoxCollider2D>();
            b->size = {0.5f, 0.8f};
            b->isTrigger = i % 4 == 0;
        }
        counters.push_back(o->AddComponent<Counter>());
        crowd.push_back(o);
    }
    // Everyone swings back and forth with a period of 40 steps, so pairs keep starting and ending.
    auto place = [&](int step) {
        for (size_t i = 0; i < crowd.size(); ++i) {
            const float phase = static_cast<float>(step) * 2 * kPi / 40 + static_cast<float>(i);
            crowd[i]->transform.localPosition = {static_cast<float>(i % 40) * 0.45f - 9 + std::sin(phase),
                                                 static_cast<float>(i / 40) - 4, 0};
        }
    };
    for (int step = 0; step < 80; ++step) {
        place(step);
        Physics2D::Get().OnPhysics();
    }
    int before = 0;
    for (Counter* c : counters) before += c->entries;
    StartCountingAllocations();
    for (int step = 80; step < 120; ++step) {
        place(step);
        Physics2D::Get().OnPhysics();
    }
    const long allocations = StopCountingAllocations();
    int after = 0;
    for (Counter* c : counters) after += c->entries;
    EXPECT_GT(after, before);  // pairs did begin during the measured steps
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace lb::test
