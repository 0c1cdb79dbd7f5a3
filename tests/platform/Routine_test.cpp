/*
 * Checks how coroutine routines and timed method invocations advance when frames are stepped by
 * hand. A host component's coroutines append the current frame number to a shared list each time
 * they get past a wait, so the tests read both timing and order from that list's length and
 * values. A routine runs inside StartRoutine up to its first wait, and stepping frames resumes it
 * from there. The expected counts rest on a fixed step of 1/60 s. The last test loads a scene from
 * within a running routine.
 */
#include <vector>

#include "EngineFixture.h"
#include "platform/Routine.h"

namespace lb::test {
namespace {

class Host : public Component {
public:
    // Marks are in the order the routines reached them, so a stopped routine shows up as a missing
    // entry.
    std::vector<uint64_t> marks;
    int attacks = 0;
    void Attack() { ++attacks; }

    // Leaves two marks, one at the start and one after the wait; RealWait leaves only the one
    // after.
    Routine GameWait(float s) {
        marks.push_back(Time::frameCount());
        co_await WaitSeconds(s);
        marks.push_back(Time::frameCount());
    }
    Routine RealWait(float s) {
        co_await WaitRealSeconds(s);
        marks.push_back(Time::frameCount());
    }
    Routine Steps() {
        co_await NextFrame();
        marks.push_back(Time::frameCount());
        co_await Nested();
        marks.push_back(Time::frameCount());
    }
    Routine Nested() {
        co_await NextFrame();
        // The added 100 tells this mark from the one Steps leaves in the same frame.
        marks.push_back(100 + Time::frameCount());
    }
    Routine SelfStop() {
        gameObject->SetActive(false);  // stops this very routine
        co_await NextFrame();
        marks.push_back(999);
    }
};

class RoutineTest : public EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

TEST_F(RoutineTest, HalfSecondAtFixedStepEndsOnThirtiethFrame) {
    host->StartRoutine(host->GameWait(0.5f));
    ASSERT_EQ(host->marks.size(), 1u);  // ran at once up to the wait
    const uint64_t start = host->marks[0];
    Frames(29);
    EXPECT_EQ(host->marks.size(), 1u);
    Frames(1);
    ASSERT_EQ(host->marks.size(), 2u);
    EXPECT_EQ(host->marks[1] - start, 30u);
}

TEST_F(RoutineTest, TimeScaleZeroHoldsGameWaitsButNotRealWaits) {
    Time::SetTimeScale(0);
    host->StartRoutine(host->GameWait(0.1f));
    host->StartRoutine(host->RealWait(0.1f));
    // 120 frames are 2 s of real time, far past the 0.1 s real wait, while game time stands still.
    Frames(120);
    EXPECT_EQ(host->marks.size(), 2u);  // start mark + the real wait only
    Time::SetTimeScale(1);
    Frames(6);
    EXPECT_EQ(host->marks.size(), 3u);
}

TEST_F(RoutineTest, NestedRoutinesRunInSequence) {
    Frames(1);
    const uint64_t f0 = Time::frameCount();
    host->StartRoutine(host->Steps());
    Frames(3);
    // Steps marks f0 + 1 and enters Nested in that frame; Nested ends in f0 + 2, and Steps goes on
    // in that same frame.
    EXPECT_EQ(host->marks, (std::vector<uint64_t>{f0 + 1, 100 + f0 + 2, f0 + 2}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesIncludingTheRunningOne) {
    host->StartRoutine(host->GameWait(0.2f));
    host->gameObject->SetActive(false);
    host->gameObject->SetActive(true);
    // The wait was 12 frames long, so 30 would show a second mark if reactivating resumed the
    // routine.
    Frames(30);
    EXPECT_EQ(host->marks.size(), 1u);
    EXPECT_EQ(host->runningRoutines(), 0);
    host->StartRoutine(host->SelfStop());
    Frames(3);
    EXPECT_EQ(host->marks.size(), 1u);
}

TEST_F(RoutineTest, StopByIdLeavesOthersRunning) {
    RoutineId a = host->StartRoutine(host->GameWait(0.05f));
    host->StartRoutine(host->RealWait(0.05f));
    host->StopRoutine(a);
    // Both waits last 3 frames; had the first not been stopped, there would be three marks.
    Frames(10);
    EXPECT_EQ(host->marks.size(), 2u);  // a's start mark and the real wait's end
}

TEST_F(RoutineTest, InvocationsRepeatInGameTimeAndCancel) {
    host->InvokeRepeating(&Host::Attack, 0.5f, 0.5f);
    EXPECT_TRUE(host->IsInvoking(&Host::Attack));
    Frames(30);
    EXPECT_EQ(host->attacks, 1);
    Time::SetTimeScale(0);
    Frames(100);
    EXPECT_EQ(host->attacks, 1);
    Time::SetTimeScale(1);
    // Nothing accrued during the pause, so the second call takes a full 30 frames more.
    Frames(30);
    EXPECT_EQ(host->attacks, 2);
    host->gameObject->SetActive(false);  // invocations survive deactivation
    Frames(30);
    EXPECT_EQ(host->attacks, 3);
    host->CancelInvoke(&Host::Attack);
    EXPECT_FALSE(host->IsInvoking(&Host::Attack));
    Frames(60);
    EXPECT_EQ(host->attacks, 3);
}

TEST_F(RoutineTest, DestroyCancelsInvocations) {
    host->Invoke(&Host::Attack, 0.1f);
    GameObject::Destroy(host->gameObject);
    Frames(20);  // would crash or count if the invocation outlived its owner
    SUCCEED();
}

}  // namespace
}  // namespace lb::test

namespace lb::test {
namespace {

// The scene changer lives on a persistent object and swaps scenes from inside its own routine.
class SceneChanger : public Component {
public:
    bool finished = false;
    Routine Change() {
        co_await WaitRealSeconds(0.1f);
        Engine::Get().LoadSceneImmediately("Next");
        co_await WaitRealSeconds(0.1f);
        // Reached only if the coroutine is resumed after the load it made itself.
        finished = true;
    }
};

TEST_F(RoutineTest, PersistentRoutineSurvivesTheSceneItLoads) {
    Engine::RegisterScene("Next", [] { GameObject::Create("fresh"); });
    GameObject* keeper = GameObject::Create("keeper");
    GameObject::DontDestroyOnLoad(keeper);
    auto* changer = keeper->AddComponent<SceneChanger>();
    // 5 s is 300 frames, so this wait is still pending when the load comes after about 6.
    host->StartRoutine(host->GameWait(5));  // a scene object's routine, ended by the load
    changer->StartRoutine(changer->Change());
    // The two waits take about 12 frames together, leaving some to spare.
    Frames(20);
    EXPECT_TRUE(changer->finished);
    EXPECT_NE(GameObject::Find("fresh"), nullptr);
    // Looked up by name because the host pointer must not be used once its scene is gone.
    EXPECT_EQ(GameObject::Find("host"), nullptr);
}

}  // namespace
}  // namespace lb::test
