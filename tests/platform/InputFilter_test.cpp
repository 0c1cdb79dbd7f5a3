// Input filters rewrite each frame's input between the backend and the game, in their order; a
// frame the backend reports as filtered already (a replay) reaches the game untouched.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/Input.h"

namespace lb::test {
namespace {

// Notes its name and moves the pointer one pixel right, so the order shows in the result.
struct Nudge : InputFilter {
    Nudge(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
    void FilterInput(InputFrame& f) override {
        log.push_back(name);
        f.pointerPosition.x += 1;
        f.keysDown[static_cast<size_t>(Key::R)] = true;
    }
    std::string name;
    std::vector<std::string>& log;
};

class ReplayingBackend : public HeadlessBackend {
public:
    bool replaying = false;
    bool inputFiltered() const override { return replaying; }
};

class InputFilterTest : public EngineTest {
protected:
    void TearDown() override {
        for (Nudge* n : {&late, &early, &tied}) Engine::Get().RemoveInputFilter(n);
        EngineTest::TearDown();
    }
    std::vector<std::string> log;
    Nudge late{"late", log}, early{"early", log}, tied{"tied", log};
};

TEST_F(InputFilterTest, FiltersRunByOrderThenAdditionAndTheGameSeesTheLastOnesFrame) {
    Engine::Get().AddInputFilter(&late, 20);
    Engine::Get().AddInputFilter(&early, 10);
    Engine::Get().AddInputFilter(&tied, 20);
    backend.MovePointer({100, 50});
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "late", "tied"}));
    EXPECT_EQ(Input::pointerPosition(), (Vec2{103, 50}));
    EXPECT_TRUE(Input::GetKeyDown(Key::R));

    log.clear();
    Engine::Get().RemoveInputFilter(&late);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "tied"}));
}

TEST_F(InputFilterTest, AFrameTheBackendFilteredAlreadyPassesEveryFilterBy) {
    ReplayingBackend replay;
    Engine::Get().SetBackend(&replay);
    Engine::Get().AddInputFilter(&early, 10);
    replay.MovePointer({100, 50});
    replay.replaying = true;
    Frames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{100, 50}));
    EXPECT_FALSE(Input::GetKeyDown(Key::R));

    replay.replaying = false;
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"early"}));
    Engine::Get().SetBackend(&backend);
}

}  // namespace
}  // namespace lb::test
