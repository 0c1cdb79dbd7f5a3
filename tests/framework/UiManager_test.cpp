/*
 * Drives the popup and scene manager frame by frame and checks what a player or a listener would
 * notice: which slots are active, their order on the canvas, the events posted and the scene that
 * stands. StartOn opens a scene and fills ui, so it has to come before calls on the manager.
 * Frames then moves the clock while showEvents, hideEvents and sceneEvents gather what was
 * announced. Times are counted in frames of 1/60 s, so changing a fade or a delay means recounting
 * them.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "content/PopupCanvas.h"
#include "content/ReportLink.h"
#include "platform/Canvas.h"
#include "platform/UiInput.h"

namespace lb::test {
namespace {

// Slot looks a popup up by EnumIndex, so a slot's place in the list has to match its enum value;
// the loop checks that for 0 to 11.
TEST_F(UiTest, TheCanvasHoldsTwelveInactiveSlotsInValueOrder) {
    StartOn(SCENE::Menu);
    ASSERT_EQ(ui->iTotalPopup, 12);
    ASSERT_EQ(ui->LIST_POP_UP.size(), 12u);
    Transform& canvas = ui->m_CanvasOfPopup->gameObject->transform;
    ASSERT_EQ(canvas.childCount(), 12);
    for (int v = 0; v < 12; ++v) {
        const PopUp& p = ui->LIST_POP_UP[static_cast<size_t>(v)];
        EXPECT_EQ(static_cast<int>(p.ePopup), v);
        EXPECT_EQ(p.objPopup->transform.parent(), &canvas);
        EXPECT_FALSE(p.objPopup->activeSelf()) << EnumName(p.ePopup);
    }
    EXPECT_TRUE(ui->gameObject->persistent());
    EXPECT_EQ(Loading::Instance, nullptr);  // the cover wakes with its first showing
}

// The three battle-only popups, in the menu and then in the battle.
class BattleOnlyTest : public UiTest, public ::testing::WithParamInterface<POP_UP> {};

TEST_P(BattleOnlyTest, RefusedOutsideTheBattleAndShownInIt) {
    const POP_UP popup = GetParam();
    StartOn(SCENE::Menu);
    ui->ShowPopup(popup);
    EXPECT_FALSE(ui->isShowing(popup));
    EXPECT_TRUE(showEvents.empty());

    LoadAndSettle(SCENE::Gameplay);
    ui->ShowPopup(popup);
    EXPECT_TRUE(ui->isShowing(popup));
    EXPECT_EQ(showEvents, std::vector<POP_UP>{popup});
    ui->HidePopup(popup);
    EXPECT_FALSE(ui->isShowing(popup));
    EXPECT_EQ(hideEvents, std::vector<POP_UP>{popup});
}

INSTANTIATE_TEST_SUITE_P(Popups, BattleOnlyTest, ::testing::Values(POP_UP::pause, POP_UP::victory, POP_UP::gameover),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_F(UiTest, OtherPopupsShowAnywhereAndEachShowingIsAnnounced) {
    StartOn(SCENE::Menu);
    ui->ShowPopup(POP_UP::setting);
    ui->ShowPopup(POP_UP::note);
    ui->ShowPopup(POP_UP::setting);  // again: to the front, announced again
    EXPECT_EQ(showEvents, (std::vector<POP_UP>{POP_UP::setting, POP_UP::note, POP_UP::setting}));
    Transform& canvas = ui->m_CanvasOfPopup->gameObject->transform;
    // Later children are drawn in front. With twelve slots, index 11 is the front one; the second
    // showing of setting moved it there and pushed note back to 10.
    EXPECT_EQ(canvas.GetChild(11), &Slot(POP_UP::setting)->transform);
    EXPECT_EQ(canvas.GetChild(10), &Slot(POP_UP::note)->transform);

    ui->HideAll();
    EXPECT_FALSE(ui->isShowing());
    EXPECT_TRUE(hideEvents.empty());  // HideAll is silent
}

TEST_F(UiTest, TheLoadingCoverPostsNothingAndDoesNotCountAsShowing) {
    StartOn(SCENE::Menu);
    ui->ShowPopup(POP_UP::loading);
    EXPECT_TRUE(ui->isShowing(POP_UP::loading));
    EXPECT_FALSE(ui->isShowing());
    ui->HideAll();
    EXPECT_TRUE(ui->isShowing(POP_UP::loading));  // HideAll leaves the cover
    ui->HidePopup(POP_UP::loading);
    EXPECT_FALSE(ui->isShowing(POP_UP::loading));
    EXPECT_TRUE(showEvents.empty());
    EXPECT_TRUE(hideEvents.empty());

    // An ordinary popup does count, which shows the earlier false came from leaving the cover out
    // and not from a query that stays false.
    ui->ShowPopup(POP_UP::shop);
    EXPECT_TRUE(ui->isShowing());
}

TEST_F(UiTest, ASceneLoadFadesReplacesTheSceneAndKeepsTheManagers) {
    StartOn(SCENE::Menu);
    GameObject* oldScreen = GameObject::Find("Menu screen");
    ASSERT_NE(oldScreen, nullptr);
    Time::SetTimeScale(0);  // a paused game loads all the same: the waits are real time
    ui->LoadScene(SCENE::Gameplay);
    EXPECT_TRUE(ui->bLoadingScene);
    EXPECT_EQ(ui->CURRENT_SCENE, SCENE::Gameplay);
    EXPECT_EQ(Time::timeScale(), 1.f);
    ASSERT_NE(Loading::Instance, nullptr);
    EXPECT_EQ(Cover()->color.a, 0.f);

    // Darkening for half a second, the old scene still there.
    Frames(29);
    // After 29 frames, 29/60 s is still short of the half second, so the old scene stands. The
    // alpha lags one step behind, at 28/60, about 0.467.
    EXPECT_EQ(Engine::Get().sceneName(), "Menu");
    // The image shows the colour before each frame's step.
    EXPECT_NEAR(Cover()->color.a, 28.f / 60.f, 1e-3f);
    EXPECT_TRUE(UiInput::Get().RaycastAt({960, 540}));  // the cover takes the presses meanwhile
    // Frame 30 completes the half second and swaps the scenes. The note has no words about a
    // missing camera, which proves the old camera still existed while the screen was being
    // disabled.
    Frames(1);
    EXPECT_EQ(Engine::Get().sceneName(), "Gameplay");
    EXPECT_EQ(notes, std::vector<std::string>{"Menu screen off"});
    EXPECT_EQ(GameObject::Find("Menu screen"), nullptr);
    EXPECT_NE(GameObject::Find("Gameplay screen"), nullptr);
    EXPECT_EQ(TheUiManager::Instance, ui);
    EXPECT_TRUE(ui->bLoadingScene);
    EXPECT_EQ(sceneEvents, 0);

    // A tenth of a second later: opaque again, then clearing over a second.
    Frames(6);
    EXPECT_FALSE(ui->bLoadingScene);
    EXPECT_EQ(sceneEvents, 1);
    EXPECT_EQ(Loading::Instance->eFace, FADE::face_out);
    EXPECT_EQ(Cover()->color.a, 1.f);
    // Thirty of the sixty clearing frames give about 0.5; the tolerance of 0.02 leaves room for
    // one step of 1/60, about 0.017.
    Frames(30);
    EXPECT_NEAR(Cover()->color.a, 0.5f, 0.02f);
    // Seventy frames in all, past the sixty needed, so the fade has stopped. Its last step may go
    // below zero, which is why the alpha is checked as at most 0.
    Frames(40);
    EXPECT_FALSE(Loading::Instance->bAllowAnimation);
    // Still up, fully clear, and letting every press through.
    EXPECT_TRUE(ui->isShowing(POP_UP::loading));
    EXPECT_LE(Cover()->color.a, 0.f);
    EXPECT_FALSE(Cover()->CatchesPointer());
    EXPECT_FALSE(UiInput::Get().RaycastAt({960, 540}));
    EXPECT_FALSE(ui->isShowing());

    // From now on every popup goes over the cover.
    ui->ShowPopup(POP_UP::pause);
    EXPECT_EQ(&ui->m_CanvasOfPopup->gameObject->transform.GetChild(11)->gameObject->transform,
              &Slot(POP_UP::pause)->transform);
}

TEST_F(UiTest, ALoadHidesTheOpenPopupsWithoutEvents) {
    StartOn(SCENE::Menu);
    ui->ShowPopup(POP_UP::setting);
    ui->ShowPopup(POP_UP::shop);
    showEvents.clear();
    LoadAndSettle(SCENE::LevelSelection);
    EXPECT_FALSE(ui->isShowing(POP_UP::setting));
    EXPECT_FALSE(ui->isShowing(POP_UP::shop));
    EXPECT_TRUE(showEvents.empty());
    EXPECT_TRUE(hideEvents.empty());
}

TEST_F(UiTest, TwoLoadsInOneFrameLoadOnlyTheFirst) {
    StartOn(SCENE::Menu);
    ui->LoadScene(SCENE::Weapon);
    ui->LoadScene(SCENE::Gameplay);
    EXPECT_EQ(ui->CURRENT_SCENE, SCENE::Weapon);
    // Long enough for a load of 0.6 s and its one-second clearing to run twice, so a second load
    // that was merely queued would show up here.
    Frames(200);
    EXPECT_EQ(Engine::Get().sceneName(), "Weapon");
    EXPECT_EQ(ui->CURRENT_SCENE, SCENE::Weapon);
    EXPECT_EQ(sceneEvents, 1);
    EXPECT_EQ(CountNamed("Weapon screen"), 1);
    // Once it finished, the next one goes ahead.
    LoadAndSettle(SCENE::Gameplay);
    EXPECT_EQ(Engine::Get().sceneName(), "Gameplay");
    EXPECT_EQ(sceneEvents, 2);
}

TEST_F(UiTest, ADelayedPopupWaitsForGameTime) {
    StartOn(SCENE::Gameplay);
    Time::SetTimeScale(0);
    // 1.5 s is 90 frames of game time. The 300 frames at scale 0 add nothing, 85 more reach about
    // 1.42 s, and the last 10 bring it to about 1.58 s.
    ui->ShowPopup(POP_UP::victory, 1.5f);
    Frames(300);
    EXPECT_FALSE(ui->isShowing(POP_UP::victory));
    Time::SetTimeScale(1);
    Frames(85);
    EXPECT_FALSE(ui->isShowing(POP_UP::victory));
    Frames(10);
    EXPECT_TRUE(ui->isShowing(POP_UP::victory));
    EXPECT_EQ(showEvents, std::vector<POP_UP>{POP_UP::victory});
}

TEST_F(UiTest, AFinishedLoadCancelsADelayedPopup) {
    StartOn(SCENE::Gameplay);
    // Both popups are allowed in the battle, so only the cancelling can keep them away. They are
    // due at frames 60 and 90, after the load ends near frame 36.
    ui->ShowPopup(POP_UP::victory, 1.5f);
    ui->ShowPopup(POP_UP::gameover, 1.0f);
    ui->LoadScene(SCENE::Gameplay);  // the replay: done after 0.6 s
    Frames(300);
    EXPECT_FALSE(ui->isShowing(POP_UP::victory));
    EXPECT_FALSE(ui->isShowing(POP_UP::gameover));
    EXPECT_TRUE(showEvents.empty());
    EXPECT_EQ(sceneEvents, 1);
}

TEST_F(UiTest, AnUnknownSceneLeavesTheCurrentOneStanding) {
    StartOn(SCENE::Menu);
    // Every SCENE member has its builder, so ask for a value past the last one.
    LoadAndSettle(static_cast<SCENE>(EnumCount<SCENE>()));
    EXPECT_EQ(Engine::Get().sceneName(), "Menu");
    EXPECT_NE(GameObject::Find("Menu screen"), nullptr);
    // CURRENT_SCENE changes as soon as a load is asked for, so a failed one has to put the old
    // value back. The end is still announced once, and the cover still clears.
    EXPECT_EQ(ui->CURRENT_SCENE, SCENE::Menu);
    EXPECT_FALSE(ui->bLoadingScene);
    EXPECT_EQ(sceneEvents, 1);
    EXPECT_LE(Cover()->color.a, 0.f);
}

TEST_F(UiTest, LinksOpenOutsideTheGame) {
    StartOn(SCENE::Menu);
    ui->LoadLink("https://last-barricade.example.org/store/android");
    ui->ReportEmail();
    EXPECT_EQ(backend.linksOpened,
              (std::vector<std::string>{"https://last-barricade.example.org/store/android", kDefaultReportLink}));
    ui->LoadLink("");
    EXPECT_EQ(backend.linksOpened.size(), 2u);
}

TEST_F(UiTest, ALaterUiManagerGoesAndTheFirstStays) {
    StartOn(SCENE::Menu);
    {
        Engine::BuildScope scope;
        BuildTheUiManager();
    }
    // CountNamed skips destroyed objects, so after this frame only the first manager is counted.
    Frames(1);
    EXPECT_EQ(TheUiManager::Instance, ui);
    EXPECT_EQ(CountNamed(kUiManagerObject), 1);
    ui->ShowPopup(POP_UP::note);
    EXPECT_EQ(showEvents, std::vector<POP_UP>{POP_UP::note});
}

}  // namespace
}  // namespace lb::test
