// A first-time player led through the real screens: check-in, level selection, the armory and
// the first battle, with the tutorial refusing presses off its spot along the way.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "FrameworkFixture.h"
#include "battle/MainCode_Gameplay.h"
#include "content/Boot.h"
#include "content/Scenes.h"
#include "content/tutorial/TutorialSystem.h"
#include "framework/StepTutorial.h"
#include "framework/TheTutorialManager.h"
#include "framework/TheUiManager.h"
#include "framework/TutorialPointer.h"
#include "platform/Button.h"
#include "platform/Calendar.h"
#include "platform/Camera.h"
#include "platform/ScrollView.h"
#include "platform/UiRect.h"
#include "progress/ContentLoader.h"
#include "progress/Definitions.h"
#include "progress/GunData.h"
#include "progress/TheDataManager.h"
#include "progress/TheWeaponManager.h"
#include "screens/CheckIn.h"
#include "screens/MainCode_LevelSelection.h"
#include "screens/MainCode_Weapon.h"
#include "screens/MainPanelWeapon.h"
#include "screens/PanelManager.h"
#include "screens/ScreenServices.h"
#include "screens/ServiceHooks.h"
#include "screens/TrackWeapon.h"
#include "screens/VictoryReward.h"

namespace lb::test {
namespace {

// Plays a new record from the menu through check-in, level selection, the armory and the first
// battle by tapping the real screens' controls, then runs a shorter case in which the armory must
// stay free. Set-up loads the data files and registers the scenes and the tutorial content before
// a test loads its first scene. From then on the tests tap, wait and look at the manager, the
// popups and the screens. Stages build on the state left by the one before, so the taps cannot be
// reordered. The step helpers read the current step through the manager's singleton and need a
// step to be showing.
class TutorialFlow : public FrameworkTest {
protected:
    // The base set-up comes first, and the definitions are set only once the load is known to be
    // good. A failed ASSERT_TRUE returns from here, so the registrations are skipped and the test
    // body does not run.
    void SetUp() override {
        FrameworkTest::SetUp();
        // Fixes the date, so that nothing tied to the calendar changes with the day the test is
        // run.
        Calendar::SetOverride(Date{2026, 12, 23});
        ScreenServices::Clear();
        ServiceHooks::Clear();
        ContentLoader::Result r = ContentLoader::Load(Resources::AssetPath("data"));
        ASSERT_TRUE(r.ok()) << r.error;
        SetGameDefinitions(r.definitions);
        RegisterScenes();
        RegisterTutorialSystemTemplate();  // as the game's start-up does
    }
    // The services, hooks and date override are static state that would reach the next test in the
    // same process. They are undone before the base tears down, the reverse of SetUp.
    void TearDown() override {
        ScreenServices::Clear();
        ServiceHooks::Clear();
        Calendar::SetOverride(std::nullopt);
        FrameworkTest::TearDown();
    }

    // The step showing now: its tutorial, its index, and whether its hand found the control.
    void ExpectStep(TUTORIAL t, int index, bool pointsAtControl = true) {
        // The first two checks are fatal because the lines after them go through the manager and
        // CURRENT_STEP_TUTORIAL. A fatal failure leaves just this helper, and the calling test
        // carries on.
        TheTutorialManager* tm = TheTutorialManager::Instance;
        ASSERT_NE(tm, nullptr);
        ASSERT_TRUE(tm->IsConducting()) << "waiting for " << EnumName(t) << " step " << index;
        EXPECT_EQ(tm->CURRENT_STEP_TUTORIAL->eTutorial, t);
        EXPECT_EQ(tm->GetTutorial(t)->iCurrentStepIndex, index);
        const auto* pointer = tm->CURRENT_STEP_TUTORIAL->gameObject->GetComponent<TutorialPointer>();
        // The hand is hidden when the named control was not found, so this also notices a control
        // that was renamed or moved; strTarget in the message tells which one.
        EXPECT_EQ(pointer->tranHand->gameObject->activeSelf(), pointsAtControl) << pointer->strTarget;
    }
    // Battle targets stand in the world and not on a canvas, so their tap point has to come
    // through the main camera.
    static Vec2 ScreenOfWorld(Vec2 world) { return Camera::main()->WorldToScreenPoint(world); }

    // Checks nothing for null, so call it after ExpectStep has shown that a step is up.
    const TutorialPointer* Pointer() const {
        return TheTutorialManager::Instance->CURRENT_STEP_TUTORIAL->gameObject->GetComponent<TutorialPointer>();
    }
    // Shared area of two rectangles: on each axis, the nearer far edge minus the farther near
    // edge. Spans 0 to 10 and 8 to 20 share 2, while 0 to 10 and 15 to 20 give -5, which means
    // apart. Both signs are tested because two negative lengths would multiply to a positive area.
    // Touching edges give 0 and count as clear.
    static float Overlap(const Rect& a, const Rect& b) {
        const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
        const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
        return w > 0 && h > 0 ? w * h : 0;
    }
    // The step's note hides none of these controls.
    void ExpectNoteClearOf(std::initializer_list<const Component*> controls) {
        const Rect note = Pointer()->tranNote->ScreenRect();
        for (const Component* c : controls)
            EXPECT_EQ(Overlap(note, c->gameObject->GetComponent<UiRect>()->ScreenRect()), 0.f) << c->gameObject->name;
    }
    // The spot a tap must land in is the control itself, no wider.
    void ExpectSpotIs(const Component* control) {
        // One unit of tolerance absorbs rounding in the layout, yet padding as wide as the 8 units
        // probed in the long run would fail.
        const Rect spot = Pointer()->tranSpot->ScreenRect();
        const Rect want = control->gameObject->GetComponent<UiRect>()->ScreenRect();
        EXPECT_NEAR(spot.x, want.x, 1.0f);
        EXPECT_NEAR(spot.y, want.y, 1.0f);
        EXPECT_NEAR(spot.w, want.w, 1.0f);
        EXPECT_NEAR(spot.h, want.h, 1.0f);
    }
};

TEST_F(TutorialFlow, AFirstTimePlayerIsLedThroughCheckInLevelsArmoryAndTheFirstBattle) {
    Engine::Get().LoadSceneImmediately("Menu");
    Frames(3);
    ASSERT_NE(TheTutorialManager::Instance, nullptr) << "a new record gets the tutorial";
    TheUiManager* ui = TheUiManager::Instance;
    ASSERT_NE(ui, nullptr);

    // Level selection opens the first check-in; the tutorial points at day 1.
    ui->LoadScene(SCENE::LevelSelection);
    // Four seconds cover both the scene load and the delay of the step that follows it; taps
    // within a screen get shorter waits.
    Seconds(4);
    ASSERT_NE(CheckIn::Instance, nullptr);
    ASSERT_TRUE(ui->isShowing(POP_UP::check_in));
    ExpectStep(TUTORIAL::check_in, 0);
    ExpectSpotIs(CheckIn::Instance->LIST_TRACK[0].buGetReward);
    // A tap just outside the card, where the old padded spot reached, claims nothing and keeps the hint.
    const Rect card = CheckIn::Instance->LIST_TRACK[0].buGetReward->gameObject->GetComponent<UiRect>()->ScreenRect();
    // Screen y grows downwards, so card.y - 8 lies just above the card's top edge.
    Tap(Vec2{card.x + card.w * 0.5f, card.y - 8});
    EXPECT_FALSE(ui->isShowing(POP_UP::reward));
    ExpectStep(TUTORIAL::check_in, 0);
    Tap(Centre(CheckIn::Instance->buClose));
    EXPECT_TRUE(ui->isShowing(POP_UP::check_in)) << "closing is refused while the day waits";
    // Read before the claim, so the comparison holds whether the gems are added at the claim or on
    // receiving.
    const int gems = TheDataManager::Instance->THE_DATA_PLAYER().iGem;
    Tap(Centre(CheckIn::Instance->LIST_TRACK[0].buGetReward));
    ASSERT_TRUE(ui->isShowing(POP_UP::reward));
    Seconds(1);
    ExpectStep(TUTORIAL::check_in, 1);
    // This tap answers step 1 and hides the reward popup. That hide, in level selection with no
    // star won, is the event that starts level_selection.
    Tap(Centre(VictoryReward::Instance->buReceive));
    EXPECT_GT(TheDataManager::Instance->THE_DATA_PLAYER().iGem, gems) << "day 1's gems received";
    EXPECT_FALSE(ui->isShowing(POP_UP::reward));

    // Hiding the reward in level selection starts the level tutorial.
    Seconds(1);
    ExpectStep(TUTORIAL::level_selection, 0);
    MainCode_LevelSelection* levels = MainCode_LevelSelection::Instance;
    Tap(Centre(levels->buShop));
    EXPECT_FALSE(ui->isShowing(POP_UP::shop)) << "the shop is refused while level 1 waits";
    Tap(Centre(levels->GROUP_LEVEL_BUTTONS->GetChild(0)->gameObject->GetComponent<Button>()));
    ASSERT_TRUE(levels->POPUP_DIFFICUFT->activeSelf());
    Seconds(1);
    ExpectStep(TUTORIAL::level_selection, 1);
    ExpectNoteClearOf({levels->m_DifficuftPopup.buEasy, levels->m_DifficuftPopup.buNormal,
                       levels->m_DifficuftPopup.buNightmare, levels->m_DifficuftPopup.buStart});
    // Start is the right press for the last step, so it completes the tutorial and also sets off
    // the load of the armory.
    Tap(Centre(levels->m_DifficuftPopup.buStart));
    EXPECT_TRUE(TheTutorialManager::Instance->GetTutorial(TUTORIAL::level_selection)->bCompleted);

    // The armory: the FN P90 unlocks on the first visit and the player equips it.
    Seconds(4);
    ASSERT_EQ(ui->CURRENT_SCENE, SCENE::Weapon);
    ASSERT_NE(MainCode_Weapon::Instance, nullptr);
    ASSERT_TRUE(ui->isShowing(POP_UP::reward));
    ExpectStep(TUTORIAL::equip_fn90, 0);
    const auto& tabs = MainCode_Weapon::Instance->LIST_PANEL_MANAGER;
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_TRUE(TheTutorialManager::Instance->GetTutorial(TUTORIAL::weapon)->bCompleted)
        << "replaced by the equip tutorial at once";
    // Nothing waits for a tutorial that is over: every tab opens and the list scrolls.
    for (const PanelManager& tab : tabs) EXPECT_TRUE(tab.buPanel->interactable());
    EXPECT_TRUE(MainCode_Weapon::Instance->m_MainPanelWeapon->m_ScrollRect->vertical);
    Tap(Centre(VictoryReward::Instance->buReceive));
    EXPECT_FALSE(ui->isShowing(POP_UP::reward));
    TrackWeapon* p90 = nullptr;
    // Rows are searched by weapon, so the test does not depend on their order; a row may have no
    // gun data, hence the null test first.
    for (TrackWeapon* row : MainCode_Weapon::Instance->m_MainPanelWeapon->LIST_TRACK)
        if (row->GUN_DATA && row->GUN_DATA->ORIGINAL_DATA.eWeapon == WEAPON::fn_p90) p90 = row;
    ASSERT_NE(p90, nullptr);
    Seconds(0.5f);
    ExpectStep(TUTORIAL::equip_fn90, 1);
    // The spot is on the row, so the gate turns this press down, and bLoadingScene shows that no
    // scene change began.
    Tap(Centre(MainCode_Weapon::Instance->buStart));
    EXPECT_FALSE(ui->bLoadingScene) << "start is refused while the row waits";
    Tap(Centre(p90->buThis));
    Seconds(0.5f);
    ExpectStep(TUTORIAL::equip_fn90, 2);
    Tap(Centre(p90->buEquip));
    EXPECT_TRUE(p90->GUN_DATA->DATA()->bEquiped);
    Seconds(0.5f);
    ExpectStep(TUTORIAL::equip_fn90, 3);
    // The same button that was refused at step 1 is accepted now that the tutorial has reached it,
    // and the press leads on to the battle.
    Tap(Centre(MainCode_Weapon::Instance->buStart));
    EXPECT_TRUE(TheTutorialManager::Instance->GetTutorial(TUTORIAL::equip_fn90)->bCompleted);

    // The first battle: the target, the reload button, the supports.
    Seconds(4);
    ASSERT_EQ(ui->CURRENT_SCENE, SCENE::Gameplay);
    ASSERT_NE(MainCode_Gameplay::Instance, nullptr);
    ExpectStep(TUTORIAL::gameplay, 0);
    Tap(Centre(MainCode_Gameplay::Instance->buPause));
    EXPECT_FALSE(ui->isShowing(POP_UP::pause)) << "pause is refused while the target waits";
    GameObject* startTarget = GameObject::Find("Templates/Battle/StartLevel");
    ASSERT_NE(startTarget, nullptr);
    Tap(ScreenOfWorld(startTarget->transform.position().xy()));
    Seconds(2);
    ExpectStep(TUTORIAL::gameplay, 1);
    Tap(Centre(MainCode_Gameplay::Instance->buResetGun));
    Seconds(1);
    ExpectStep(TUTORIAL::gameplay, 2);
    // The last press of the last tutorial: the system reports itself completed at once but stays
    // in place until a scene starts.
    Tap(Centre(MainCode_Gameplay::Instance->buCallSupport));
    EXPECT_TRUE(TheTutorialManager::Instance->IsCompleted());
    EXPECT_FALSE(TheTutorialManager::Instance->IsConducting());

    // Done: the next scene start removes the system and every press is free.
    ui->LoadScene(SCENE::LevelSelection);
    Seconds(4);
    EXPECT_EQ(TheTutorialManager::Instance, nullptr);
    EXPECT_EQ(GameObject::Find(kTutorialSystemTemplate), nullptr);
    // With the manager gone the hook must still answer true, or the screens that ask it would stay
    // locked.
    EXPECT_TRUE(ServiceHooks::TutorialAllows());
}

// Without a star the tutorial system is still created, but with the gun already unlocked the
// armory grants no reward, so neither weapon nor equip_fn90 is started. Tabs and scrolling must
// not wait for tutorials that will not come.
TEST_F(TutorialFlow, ASecondRunWithoutStarsFindsTheArmoryFree) {
    Engine::Get().LoadSceneImmediately("Menu");
    Frames(3);
    ASSERT_NE(TheTutorialManager::Instance, nullptr);
    // The first run unlocked the FN P90 and saved, then ended before a star was won.
    GunData* p90 = TheWeaponManager::Instance->GetWeapon(WEAPON::fn_p90);
    ASSERT_NE(p90, nullptr);
    // Must be set before the armory loads, because the visit itself is what would otherwise unlock
    // the gun and show the reward.
    p90->DATA()->bUnlocked = true;
    TheUiManager* ui = TheUiManager::Instance;
    ui->LoadScene(SCENE::Weapon);
    Seconds(4);
    ASSERT_EQ(ui->CURRENT_SCENE, SCENE::Weapon);
    EXPECT_FALSE(ui->isShowing(POP_UP::reward));
    EXPECT_FALSE(TheTutorialManager::Instance->IsConducting());
    MainCode_Weapon* armory = MainCode_Weapon::Instance;
    for (const PanelManager& tab : armory->LIST_PANEL_MANAGER) EXPECT_TRUE(tab.buPanel->interactable());
    EXPECT_TRUE(armory->m_MainPanelWeapon->m_ScrollRect->vertical);
    // An interactable button does not prove that the tab works, so the second one is tapped and
    // its panel has to open.
    Tap(Centre(armory->LIST_PANEL_MANAGER[1].buPanel));
    EXPECT_TRUE(armory->LIST_PANEL_MANAGER[1].objPanel->activeSelf());
}

}  // namespace
}  // namespace lb::test
