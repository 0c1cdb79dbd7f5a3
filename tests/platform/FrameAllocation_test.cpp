// Steady frames must not touch the heap: pooled copies waking and sleeping with their renderers,
// and bursts of routines no larger than one already run.
#include <vector>

#include "support/CountingNew.h"
#include "EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/RenderSystem.h"
#include "platform/Routine.h"
#include "platform/SpriteRenderer.h"

namespace lb::test {
namespace {

class Ticker : public Component {
public:
    int done = 0;
    Routine Tick(float seconds) {
        co_await WaitSeconds(seconds);
        ++done;
    }
};

// Starts `count` short routines (two sizes of frame) and runs the frames until all have ended.
int Burst(Ticker* ticker, int count) {
    const int before = ticker->done;
    for (int i = 0; i < count; ++i) ticker->StartRoutine(ticker->Tick(0.05f * static_cast<float>(i % 3)));
    for (int f = 0; f < 30 && ticker->done - before < count; ++f) Engine::Get().RunFrame();
    return ticker->done - before;
}

TEST_F(EngineTest, RoutineBurstsReuseTheirFramesOnceOneAsLargeHasRun) {
    Ticker* ticker = GameObject::Create("ticker")->AddComponent<Ticker>();
    ASSERT_EQ(Burst(ticker, 400), 400);
    Frames(2);
    StartCountingAllocations();
    const int ended = Burst(ticker, 400) + Burst(ticker, 250);
    const long allocations = StopCountingAllocations();
    EXPECT_EQ(ended, 650);
    EXPECT_EQ(allocations, 0);
}

TEST_F(EngineTest, PooledCopiesWakingAndSleepingAllocateNothing) {
    std::vector<GameObject*> copies;
    for (int i = 0; i < 300; ++i) {
        GameObject* o = GameObject::Create("copy");
        o->AddComponent<SpriteRenderer>();
        copies.push_back(o);
    }
    // Each frame a different third of the copies is awake, as bullets and effects come and go.
    auto step = [&](int frame) {
        for (size_t i = 0; i < copies.size(); ++i) copies[i]->SetActive((static_cast<int>(i) + frame) % 3 == 0);
        Engine::Get().RunFrame();
    };
    for (int f = 0; f < 6; ++f) step(f);
    StartCountingAllocations();
    for (int f = 6; f < 60; ++f) step(f);
    const long allocations = StopCountingAllocations();
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(RenderSystem::Get().rendererCount(), 100u);
}

}  // namespace
}  // namespace lb::test
