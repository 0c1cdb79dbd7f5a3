// What starts, ends and removes the tutorials: popups, rewards, scene starts, victory.
#include <functional>

#include "TutorialFixture.h"
#include "core/TheEventManager.h"

namespace lb::test {
namespace {

// Checks which events start, end and remove the tutorials, and when their steps show. A row of the
// trigger table holds a scene and a record to set up, an event to post and the tutorial it should
// start, if any. The scene and record must be in place before the event, because the choice is
// made from them as it arrives. The remaining tests cover the end of a battle, delays in game
// time, a tutorial replaced by another, and the creation, removal and reset of the whole system.
struct TriggerCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    SCENE scene;
    bool star;       // the record has won a level
    int currentDay;  // the record's iCurrentDay
    // A function and not an event value, because the rows post different kinds of event with
    // different arguments.
    std::function<void()> post;
    TUTORIAL started;  // none: nothing starts
};

class TutorialTriggers : public TutorialTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TutorialTriggers, StartsOnlyItsTutorial) {
    const TriggerCase& c = GetParam();
    StartWith(OneStepEach());
    // Assigned without loading anything, so the button screen stays up and the manager sees only
    // the event that the row posts.
    ui->CURRENT_SCENE = c.scene;
    if (c.star) Record().SetStar(0, 1);
    Record().iCurrentDay = c.currentDay;
    c.post();
    for (const Tutorial& t : tm->LIST_TUTORIAL) {
        SCOPED_TRACE(std::string(EnumName(t.eTutorial)));
        // The index is -1 until a tutorial starts and becomes 0 at once, before its step shows, so
        // the start can be read straight after the event. In a row with none, every tutorial must
        // still be at -1.
        EXPECT_EQ(t.iCurrentStepIndex, t.eTutorial == c.started ? 0 : -1);
    }
    Frames(2);
    if (c.started == TUTORIAL::none) {
        EXPECT_FALSE(tm->IsConducting());
    } else {
        ASSERT_TRUE(tm->IsConducting());
        EXPECT_EQ(tm->CURRENT_STEP_TUTORIAL->eTutorial, c.started);
    }
}

// Many rows differ from a neighbour in one condition. A star stops the starts by reward popup and
// by battle, yet check_in starts on day 0 and equip_fn90 on its unlock even with a star.
// FirstCheckIn has day 0 and starts check_in, while LaterCheckIn has day 3 and starts nothing. The
// reward that starts equip_fn90 is unlock_gun_ar15, despite the different gun in its name.
const TriggerCase kTriggers[] = {
    {"RewardInArmory", SCENE::Weapon, false, 0, [] { TheEventManager::PostEvent_OnShowPopup(POP_UP::reward); }, TUTORIAL::weapon},
    {"RewardInArmoryWithAStar", SCENE::Weapon, true, 0, [] { TheEventManager::PostEvent_OnShowPopup(POP_UP::reward); }, TUTORIAL::none},
    {"RewardShownInLevelSelection", SCENE::LevelSelection, false, 0, [] { TheEventManager::PostEvent_OnShowPopup(POP_UP::reward); }, TUTORIAL::none},
    {"FirstCheckIn", SCENE::LevelSelection, true, 0, [] { TheEventManager::PostEvent_OnShowPopup(POP_UP::check_in); }, TUTORIAL::check_in},
    {"LaterCheckIn", SCENE::LevelSelection, false, 3, [] { TheEventManager::PostEvent_OnShowPopup(POP_UP::check_in); }, TUTORIAL::none},
    {"RewardHiddenInLevelSelection", SCENE::LevelSelection, false, 0, [] { TheEventManager::PostEvent_OnHidePopup(POP_UP::reward); }, TUTORIAL::level_selection},
    {"RewardHiddenWithAStar", SCENE::LevelSelection, true, 0, [] { TheEventManager::PostEvent_OnHidePopup(POP_UP::reward); }, TUTORIAL::none},
    {"RewardHiddenInArmory", SCENE::Weapon, false, 0, [] { TheEventManager::PostEvent_OnHidePopup(POP_UP::reward); }, TUTORIAL::none},
    {"CheckInHidden", SCENE::LevelSelection, false, 0, [] { TheEventManager::PostEvent_OnHidePopup(POP_UP::check_in); }, TUTORIAL::none},
    {"FnP90Unlocked", SCENE::Menu, true, 0, [] { TheEventManager::PostEvent_OnGetReward(REWARD::unlock_gun_ar15); }, TUTORIAL::equip_fn90},
    {"OtherUnlock", SCENE::Weapon, false, 0, [] { TheEventManager::PostEvent_OnGetReward(REWARD::unlock_gun_m16); }, TUTORIAL::none},
    {"BattleStarts", SCENE::Gameplay, false, 0, [] { TheEventManager::PostEvent_OnStartNewScene(); }, TUTORIAL::gameplay},
    {"BattleStartsWithAStar", SCENE::Gameplay, true, 0, [] { TheEventManager::PostEvent_OnStartNewScene(); }, TUTORIAL::none},
    {"OtherSceneStarts", SCENE::LevelSelection, false, 0, [] { TheEventManager::PostEvent_OnStartNewScene(); }, TUTORIAL::none},
    {"SettingsShown", SCENE::Weapon, false, 0, [] { TheEventManager::PostEvent_OnShowPopup(POP_UP::setting); }, TUTORIAL::none},
};
INSTANTIATE_TEST_SUITE_P(Cases, TutorialTriggers, ::testing::ValuesIn(kTriggers),
                         [](const auto& info) { return std::string(info.param.name); });

class TutorialBattleEnd : public TutorialTest, public ::testing::WithParamInterface<POP_UP> {};

// The battle tutorial is at the first of its two steps when the popup comes, and must end as a
// whole without showing the second. The refused tap before it proves that the gate was closed, so
// the open gate afterwards is the popup's doing.
TEST_P(TutorialBattleEnd, EndsTheBattleTutorialAndItsOverlays) {
    StartWith({{TUTORIAL::check_in, {{"Target", "a", 0}}},
               {TUTORIAL::gameplay, {{"Target", "shoot", 0}, {"Other", "reload", 0}}}});
    ui->CURRENT_SCENE = SCENE::Gameplay;
    TheEventManager::PostEvent_OnStartNewScene();
    Frames(2);
    ASSERT_TRUE(tm->IsConducting());
    Tap(Centre(other));
    EXPECT_EQ(otherPresses, 0);

    ui->ShowPopup(GetParam());
    EXPECT_FALSE(tm->IsConducting());
    EXPECT_TRUE(Tut(TUTORIAL::gameplay).bCompleted);
    EXPECT_FALSE(Tut(TUTORIAL::gameplay).objGroup->activeSelf());
    // Asked of the hierarchy and not of the step's own flag, because hiding the group is enough to
    // hide the step.
    EXPECT_FALSE(StepObject(TUTORIAL::gameplay, 0)->activeInHierarchy());
    EXPECT_TRUE(tm->IsCheckRightInput());
    EXPECT_FALSE(Tut(TUTORIAL::check_in).bCompleted) << "a tutorial that was not showing stays to come";
}
INSTANTIATE_TEST_SUITE_P(Popups, TutorialBattleEnd, ::testing::Values(POP_UP::victory, POP_UP::gameover),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// Steps are driven by NextStep, without taps. For the first, 0.3 s falls short of its 0.5 s, the 2
// s at time scale 0 add nothing, and another 0.3 s makes 0.6 s. For the second, 0.8 s falls short
// of 1.0 s and 1.1 s passes it.
TEST_F(TutorialTest, StepsShowInOrderAfterTheirDelaysInGameTime) {
    StartWith({{TUTORIAL::gameplay, {{"Target", "1", 0.5f}, {"Other", "2", 1.0f}, {"Target", "3", 0.5f}}}});
    Tutorial& t = Tut(TUTORIAL::gameplay);
    t.NextStep();
    EXPECT_EQ(t.iCurrentStepIndex, 0);
    EXPECT_TRUE(Log::Contains("NEXT"));
    Seconds(0.3f);
    EXPECT_FALSE(StepObject(TUTORIAL::gameplay, 0)->activeSelf()) << "not before its delay";
    EXPECT_FALSE(tm->IsConducting()) << "and until then every press is allowed";
    Time::SetTimeScale(0);
    Seconds(2);
    EXPECT_FALSE(StepObject(TUTORIAL::gameplay, 0)->activeSelf()) << "the delay is game time";
    Time::SetTimeScale(1);
    Seconds(0.3f);
    EXPECT_TRUE(StepObject(TUTORIAL::gameplay, 0)->activeSelf());

    t.NextStep();
    EXPECT_FALSE(StepObject(TUTORIAL::gameplay, 0)->activeSelf()) << "the step before goes at once";
    Seconds(0.8f);
    EXPECT_FALSE(StepObject(TUTORIAL::gameplay, 1)->activeSelf());
    Seconds(0.3f);
    EXPECT_TRUE(StepObject(TUTORIAL::gameplay, 1)->activeSelf());
    EXPECT_EQ(tm->CURRENT_STEP_TUTORIAL, t.LIST_STEP[1]);

    t.NextStep();
    Seconds(0.6f);
    EXPECT_EQ(tm->CURRENT_STEP_TUTORIAL, t.LIST_STEP[2]);
    // The fourth call on three steps: there is no step left to show, so it completes the tutorial
    // and hides its group.
    t.NextStep();
    EXPECT_TRUE(t.bCompleted);
    EXPECT_FALSE(tm->IsConducting());
    EXPECT_FALSE(t.objGroup->activeSelf());

    // Within a run a tutorial plays once: starting it again shows nothing.
    tm->StartTutorial(TUTORIAL::gameplay);
    // Longer than the longest delay of 1.0 s, so a step that had been started again would be
    // showing by now.
    Seconds(2);
    EXPECT_FALSE(tm->IsConducting());
    for (StepTutorial* s : t.LIST_STEP) EXPECT_FALSE(s->gameObject->activeSelf());
}

// Both first steps wait 1.0 s, so weapon is still pending when equip_fn90 starts. Replacing it
// must also drop that pending show, or its step would appear by the 1.5 s mark along with the new
// one.
TEST_F(TutorialTest, ATutorialReplacedBeforeItsFirstStepShowedNeverShowsLater) {
    // The armory's first visit: the reward popup starts `weapon`, and its fn_p90 reward at once
    // starts `equip_fn90`.
    StartWith({{TUTORIAL::weapon, {{"Target", "take it", 1.0f}}},
               {TUTORIAL::equip_fn90, {{"Other", "equip it", 1.0f}}},
               {TUTORIAL::gameplay, {{"Target", "shoot", 0}}}});
    ui->CURRENT_SCENE = SCENE::Weapon;
    TheEventManager::PostEvent_OnShowPopup(POP_UP::reward);
    TheEventManager::PostEvent_OnGetReward(REWARD::unlock_gun_ar15);
    Seconds(1.5f);
    EXPECT_FALSE(StepObject(TUTORIAL::weapon, 0)->activeSelf());
    EXPECT_TRUE(Tut(TUTORIAL::weapon).bCompleted) << "it ended: the armory must not wait for it";
    EXPECT_TRUE(StepObject(TUTORIAL::equip_fn90, 0)->activeSelf());
    EXPECT_EQ(tm->CURRENT_STEP_TUTORIAL->eTutorial, TUTORIAL::equip_fn90);
}

// Removal takes the last tutorial in the list completed and then a scene start, in that order. The
// first load shows that a scene start alone is not enough, and the tap that completion alone is
// not. The four earlier tutorials are not played here, so the last one decides.
TEST_F(TutorialTest, TheSystemRemovesItselfAtTheFirstSceneStartAfterTheLastTutorial) {
    StartWith(OneStepEach());
    LoadAndSettle(SCENE::Menu);
    EXPECT_NE(TheTutorialManager::Instance, nullptr) << "the last tutorial is not done yet";
    ui->CURRENT_SCENE = SCENE::Gameplay;
    TheEventManager::PostEvent_OnStartNewScene();
    Frames(2);
    ASSERT_TRUE(tm->IsConducting());
    EXPECT_NE(TheTutorialManager::Instance, nullptr) << "started, not done";
    Tap(Centre(target));
    ASSERT_TRUE(Tut(TUTORIAL::gameplay).bCompleted);
    EXPECT_NE(TheTutorialManager::Instance, nullptr) << "it goes at the next scene start";

    // After this load tm points at a system that is gone, so only Instance may be read.
    LoadAndSettle(SCENE::Menu);
    EXPECT_EQ(TheTutorialManager::Instance, nullptr);
    EXPECT_EQ(CountNamed(kTutorialSystemTemplate), 0);
    // The load built the menu again and set other to the new button, so this tap does not use an
    // old pointer.
    Tap(Centre(other));
    EXPECT_EQ(otherPresses, 1) << "no system, no gate";
}

// Runs the game's own content twice, first with a new record and then with one that has a star.
TEST_F(TutorialTest, TheGameCreatesItsFiveTutorialsOnlyForARecordWithoutStars) {
    RegisterTutorialSystemTemplate();  // the game's own content
    StartOn(SCENE::Menu);
    tm = TheTutorialManager::Instance;
    ASSERT_NE(tm, nullptr);
    GameObject* system = GameObject::Find(kTutorialSystemTemplate);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system, tm->gameObject);
    EXPECT_TRUE(system->persistent());
    EXPECT_FLOAT_EQ(system->transform.localPosition.z, -2);
    ASSERT_EQ(tm->LIST_TUTORIAL.size(), 5u);
    for (const TUTORIAL t : {TUTORIAL::check_in, TUTORIAL::level_selection, TUTORIAL::weapon, TUTORIAL::equip_fn90,
                             TUTORIAL::gameplay}) {
        SCOPED_TRACE(std::string(EnumName(t)));
        ASSERT_NE(tm->GetTutorial(t), nullptr);
        EXPECT_FALSE(tm->GetTutorial(t)->LIST_STEP.empty());
        for (const StepTutorial* s : tm->GetTutorial(t)->LIST_STEP) {
            EXPECT_EQ(s->eTutorial, t);
            EXPECT_FALSE(s->gameObject->activeSelf());
        }
    }
    // The battle is the last lesson of a first run, so it is the final tutorial: the system must
    // still be there when the first battle starts.
    EXPECT_EQ(tm->LIST_TUTORIAL.back().eTutorial, TUTORIAL::gameplay);

    Record().SetStar(0, 1);
    // The star reaches the second start only through the saved record, so the game must be stopped
    // before the settings are reopened.
    StopGame();  // saves the record
    ReopenSettings();
    StartOn(SCENE::Menu);
    EXPECT_EQ(TheTutorialManager::Instance, nullptr);
    EXPECT_EQ(GameObject::Find(kTutorialSystemTemplate), nullptr);
}

TEST_F(TutorialTest, AResetReplacesTheSystemWithAWorkingOne) {
    StartWith(OneStepEach());
    // Kept for comparison only; it must not be dereferenced after the reset.
    TheTutorialManager* old = tm;
    TheDataManager::Instance->ResetGame();
    Frames(2);
    ASSERT_NE(TheTutorialManager::Instance, nullptr);
    EXPECT_NE(TheTutorialManager::Instance, old);
    // A count of one shows that the old system is gone and not left beside the new one, where both
    // would hear the events.
    EXPECT_EQ(CountNamed(kTutorialSystemTemplate), 1);
    // Tut and StepObject also go through tm, so it has to be moved to the new system before any
    // further use.
    tm = TheTutorialManager::Instance;
    ui->CURRENT_SCENE = SCENE::Gameplay;
    TheEventManager::PostEvent_OnStartNewScene();
    Frames(2);
    EXPECT_TRUE(tm->IsConducting()) << "the new system hears the events";
}

}  // namespace
}  // namespace lb::test
