/*
 * Checks the two helpers that keep a single manager alive, one for a scene and one for the whole
 * run. Each case adds the same component to two objects, then loads another scene to see whether
 * the first survives.
 */
#include "EngineFixture.h"
#include "platform/SingleInstance.h"

namespace lb::test {
namespace {

// A manager as the game writes them; `forRun` picks which of the two helpers its Awake uses.
class Lone : public Component {
public:
    static inline Lone* Instance = nullptr;
    // Passed to the constructor because AddComponent already runs Awake, which reads it.
    explicit Lone(bool forRun) : forRun_(forRun) {}
    bool setUp = false;  // got past the helper in Awake

protected:
    void Awake() override {
        if (!(forRun_ ? KeepFirstInstanceForRun(Instance, this) : KeepFirstInstance(Instance, this))) return;
        setUp = true;
    }
    void OnDestroy() override {
        // A rejected copy is destroyed too and must not clear the pointer to the one that was
        // kept.
        if (Instance == this) Instance = nullptr;
    }

private:
    bool forRun_;
};

class SingleInstanceTest : public EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The static pointer would otherwise carry over from the previous case.
        Lone::Instance = nullptr;
        Engine::RegisterScene("Next", [] {});
    }
};

TEST_P(SingleInstanceTest, FirstIsKeptAndALaterCopyTakesOnlyItsOwnObject) {
    const bool forRun = GetParam();
    GameObject* firstObj = GameObject::Create("first");
    Lone* first = firstObj->AddComponent<Lone>(forRun);
    GameObject* secondObj = GameObject::Create("second");
    // A child of the second object, so it goes when that object does.
    GameObject::Create("neighbour", &secondObj->transform);
    Lone* second = secondObj->AddComponent<Lone>(forRun);

    EXPECT_EQ(Lone::Instance, first);
    EXPECT_TRUE(first->setUp);
    EXPECT_FALSE(second->setUp);
    EXPECT_EQ(firstObj->persistent(), forRun);
    EXPECT_FALSE(secondObj->persistent());
    // The rejected object is gone once a frame has passed.
    Frames(1);
    EXPECT_EQ(GameObject::Find("second"), nullptr);
    EXPECT_EQ(GameObject::Find("neighbour"), nullptr);
    EXPECT_EQ(GameObject::Find("first"), firstObj);
    EXPECT_EQ(Lone::Instance, first);

    // Only a manager for the whole run outlives its scene.
    Engine::Get().LoadScene("Next");
    Frames(1);
    EXPECT_EQ(GameObject::Find("first") != nullptr, forRun);
    // In the scene case, OnDestroy has cleared the pointer.
    EXPECT_EQ(Lone::Instance, forRun ? first : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Lifetimes, SingleInstanceTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ForRun" : "ForScene"; });

}  // namespace
}  // namespace lb::test
