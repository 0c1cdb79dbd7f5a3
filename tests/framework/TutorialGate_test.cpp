// The tutorial's gate and its advancing by touch, over a screen of two gated buttons.
#include "TutorialFixture.h"

namespace lb::test {
namespace {

// Checks how the gate answers presses and how the right press moves a tutorial on, over two
// buttons that count only the presses the gate let through. A typical test opens the screen with
// chosen steps, starts a tutorial, waits for its step to show and taps on or off the spot. The
// counters tell whether a control was reached, while the step index and the completed flag tell
// whether the tutorial moved. Further cases cover the overlay's layout, a missing control, control
// paths and other window shapes.
TEST_F(TutorialTest, WithoutAStepEveryPressIsAllowed) {
    StartWith(OneStepEach());
    EXPECT_FALSE(tm->IsConducting());
    Tap(Centre(other));
    Tap(Centre(target));
    EXPECT_EQ(otherPresses, 1);
    EXPECT_EQ(targetPresses, 1);
    EXPECT_TRUE(Log::Contains("NULL - TRUE"));
}

// The gate is open while a step's delay runs, closed off the spot while the step shows, and open
// again after the end. Accordingly Other counts 1 before the first step, stays at 1 through the
// refused taps, and reaches 2 once it is the target itself. The waits of 0.6 s just pass the
// delays of 0.5 s.
TEST_F(TutorialTest, AStepRefusesPressesOffItsSpotAndMovesOnWithTheRightOne) {
    StartWith({{TUTORIAL::check_in, {{"Target", "first", 0.5f}, {"Other", "second", 0.5f}}},
               {TUTORIAL::gameplay, {{"Target", "last", 0}}}});
    tm->StartTutorial(TUTORIAL::check_in);
    Tap(Centre(other));  // before the first step shows nothing is waited for
    EXPECT_EQ(otherPresses, 1);
    Seconds(0.6f);
    ASSERT_TRUE(tm->IsConducting());
    EXPECT_EQ(tm->CURRENT_STEP_TUTORIAL, Tut(TUTORIAL::check_in).LIST_STEP[0]);

    Tap(Centre(other));
    Tap(Screen({0, 0}));  // nothing there at all
    EXPECT_EQ(otherPresses, 1) << "an off-spot press is refused";
    EXPECT_EQ(Tut(TUTORIAL::check_in).iCurrentStepIndex, 0) << "and does not advance the step";
    EXPECT_TRUE(Log::Contains("WRONG POS"));

    Tap(Centre(target));
    EXPECT_EQ(targetPresses, 1) << "the press that advances the step reaches the control under the spot";
    EXPECT_TRUE(Log::Contains("RIGHT POS"));
    // The index moves at once with the tap, but the object of step 1 shows only after its own
    // delay, hence the wait below.
    EXPECT_EQ(Tut(TUTORIAL::check_in).iCurrentStepIndex, 1);
    EXPECT_FALSE(StepObject(TUTORIAL::check_in, 0)->activeSelf());

    Seconds(0.6f);
    ASSERT_TRUE(StepObject(TUTORIAL::check_in, 1)->activeSelf());
    Tap(Centre(target));
    EXPECT_EQ(targetPresses, 1) << "the spot moved to the other button";
    Tap(Centre(other));
    EXPECT_EQ(otherPresses, 2);
    EXPECT_TRUE(Tut(TUTORIAL::check_in).bCompleted);
    EXPECT_FALSE(tm->IsConducting());
    EXPECT_FALSE(Tut(TUTORIAL::check_in).objGroup->activeSelf());

    Tap(Centre(target));
    EXPECT_EQ(targetPresses, 2) << "with the tutorial done every press is allowed again";
}

TEST_F(TutorialTest, APressThatEndsOffTheSpotDoesNotAdvance) {
    StartWith(OneStepEach());
    tm->StartTutorial(TUTORIAL::weapon);
    Frames(2);
    ASSERT_TRUE(tm->IsConducting());
    // A frame runs after each pointer change, so that press, move and release arrive as separate
    // input. The press begins on the spot and ends over the other button, 1000 units away.
    backend.PressPointer(Centre(target));
    Frames(1);
    backend.MovePointer(Centre(other));
    Frames(1);
    backend.ReleasePointer();
    Frames(1);
    EXPECT_EQ(Tut(TUTORIAL::weapon).iCurrentStepIndex, 0);
    EXPECT_TRUE(tm->IsConducting());
}

TEST_F(TutorialTest, TheOverlayPointsAtItsControlAndDimsAroundIt) {
    StartWith(OneStepEach());
    tm->StartTutorial(TUTORIAL::check_in);
    Frames(2);
    auto* pointer = StepObject(TUTORIAL::check_in, 0)->GetComponent<TutorialPointer>();
    ASSERT_NE(pointer, nullptr);
    const Rect hole = pointer->tranSpot->ScreenRect();
    const Vec2 c = Centre(target);
    EXPECT_NEAR(hole.x + hole.w * 0.5f, c.x, 1);
    EXPECT_NEAR(hole.y + hole.h * 0.5f, c.y, 1);
    // The control is 240 wide and this window shows the canvas 1:1, so the hole may be wider than
    // the control but not narrower.
    EXPECT_GE(hole.w, 240);
    EXPECT_TRUE(pointer->tranHand->gameObject->activeSelf());
    const Rect hand = pointer->tranHand->ScreenRect();
    // The fingertip is left of the picture's middle: in a hand 100 wide it would sit 45.7 from the
    // left edge.
    EXPECT_NEAR(hand.x + hand.w * 0.457f, c.x, 2) << "the fingertip is on the control";
    // The bands leave the control bright: none of them covers its centre.
    for (Image* dim : pointer->LIST_DIM) {
        const Rect r = dim->rectTransform()->ScreenRect();
        EXPECT_FALSE(c.x > r.x && c.x < r.x + r.w && c.y > r.y && c.y < r.y + r.h);
    }
    EXPECT_EQ(pointer->txtNote->text, "tap it");
}

// The step does count as showing here; it is the lack of a spot that lets any tap through, and
// that tap also completes the one-step tutorial.
TEST_F(TutorialTest, AStepWhoseControlIsMissingShowsNothingAndTakesAnyTap) {
    StartWith({{TUTORIAL::gameplay, {{"NoSuchControl", "anywhere", 0}}}});
    tm->StartTutorial(TUTORIAL::gameplay);
    Frames(2);
    ASSERT_TRUE(tm->IsConducting());
    auto* pointer = StepObject(TUTORIAL::gameplay, 0)->GetComponent<TutorialPointer>();
    EXPECT_FALSE(pointer->tranHand->gameObject->activeSelf());
    EXPECT_FALSE(pointer->tranNote->gameObject->activeSelf());
    for (const Image* dim : pointer->LIST_DIM) EXPECT_FALSE(dim->gameObject->activeSelf());
    Tap(Centre(other));
    EXPECT_EQ(otherPresses, 1) << "a missing control must not lock the player out";
    EXPECT_TRUE(Tut(TUTORIAL::gameplay).bCompleted);
}

// A path lists names from ancestor to control. Levels may be left out, as Popup>Start skips Panel,
// but their order must hold. Hiding the popup hides everything under it, so the bare name then
// falls to the Start outside.
TEST_F(TutorialTest, ControlPathsFollowTheAncestors) {
    StartWith(OneStepEach());
    GameObject* a = GameObject::Create("Popup");
    GameObject* b = GameObject::Create("Panel", &a->transform);
    GameObject* inPopup = GameObject::Create("Start", &b->transform);
    GameObject* elsewhere = GameObject::Create("Start");
    EXPECT_EQ(TutorialPointer::FindControl("Popup>Start"), inPopup);
    EXPECT_EQ(TutorialPointer::FindControl("Popup>Panel>Start"), inPopup);
    EXPECT_EQ(TutorialPointer::FindControl("Panel>Popup>Start"), nullptr) << "order counts";
    EXPECT_EQ(TutorialPointer::FindControl("Start"), inPopup);
    a->SetActive(false);
    EXPECT_EQ(TutorialPointer::FindControl("Start"), elsewhere) << "hidden controls do not count";
    EXPECT_EQ(TutorialPointer::FindControl("Popup>Start"), nullptr);
}

}  // namespace
}  // namespace lb::test

namespace lb::test {
namespace {

// The spot must lie under the pointer on any window shape: letterboxed, pillarboxed, small.
class TutorialWindow : public TutorialTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TutorialWindow, TheSpotIsWhereTheControlIs) {
    // Set before the game opens, so that the screen is built for this window from its first frame.
    backend.SetScreenSize(GetParam().first, GetParam().second);
    StartWith(OneStepEach());
    tm->StartTutorial(TUTORIAL::check_in);
    Frames(2);
    ASSERT_TRUE(tm->IsConducting());
    Tap(Centre(other));
    EXPECT_EQ(otherPresses, 0);
    const Rect r = target->gameObject->GetComponent<UiRect>()->ScreenRect();
    // Four units in from the left and bottom edges, as r.y + r.h is the bottom.
    Tap({r.x + 4, r.y + r.h - 4});  // a corner of the control still counts
    EXPECT_EQ(targetPresses, 1);
    EXPECT_TRUE(Tut(TUTORIAL::check_in).bCompleted);
}
// The first and last sizes are 16:9, large and small; 1280 by 960 is narrower in shape and 2400 by
// 1080 wider.
INSTANTIATE_TEST_SUITE_P(Shapes, TutorialWindow,
                         ::testing::Values(std::pair{1920, 1080}, std::pair{1280, 960}, std::pair{2400, 1080},
                                           std::pair{800, 450}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so a size
                             // reads 1280x960.
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace lb::test
