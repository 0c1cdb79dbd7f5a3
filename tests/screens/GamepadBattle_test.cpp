// The battle with a controller alone: the reticle, fire, the four supports on X, Y and the
// D-pad's up and down, reload on the left trigger, pausing when the controller is pulled out,
// and the first battle's tutorial, all through the same buttons and gates as a finger.
#include <optional>
#include <string>
#include <vector>

#include "BattleLoopFixture.h"
#include "battle/GamepadAim.h"
#include "battle/HandOfWeapon.h"
#include "battle/Soldier.h"
#include "battle/StartLevel.h"
#include "battle/TheSupportManager.h"
#include "battle/Zombie.h"
#include "content/services/HouseAdOverlay.h"
#include "content/tutorial/TutorialSystem.h"
#include "core/TheEventManager.h"
#include "framework/TheTutorialManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "progress/SupportData.h"
#include "progress/SuData.h"
#include "progress/TheWeaponManager.h"

namespace lb::test {
namespace {

class GamepadBattleTest : public BattleLoopTest {
protected:
    void TearDown() override {
        TheEventManager::OnWeaponShot.Remove(this, &GamepadBattleTest::OnShot);
        TheEventManager::OnSupportCompleted.Remove(this, &GamepadBattleTest::OnLanded);
        backend.DetachController();
        BattleLoopTest::TearDown();
    }

    // What the controller should aim at: the start target, then the zombie nearest the line.
    static std::optional<Vec2> Target() {
        if (StartLevel::Instance && StartLevel::Instance->gameObject->activeInHierarchy())
            return StartLevel::Instance->transform()->position().xy();
        std::optional<Vec2> best;
        for (const auto& o : Engine::Get().objects()) {
            const Zombie* z = o->GetComponent<Zombie>();
            if (!z || !o->activeInHierarchy()) continue;
            const Vec2 p = o->transform.position().xy();
            if (p.x < 9.5f && (!best || p.x < best->x)) best = p;
        }
        return best;
    }
    // The stick pushed towards `target` for one frame; true once the reticle is on it.
    bool PushTowards(Vec2 target) {
        const Vec2 d = target - GamepadAim::Instance->reticle();
        Vec2 push = Vec2{d.x, -d.y} * 0.8f;
        if (push.Length() > 1) push = push.Normalized();
        backend.SetPadStick(false, push);
        Frames(1);
        return d.Length() < 0.3f;
    }
    // The reticle brought onto `target` and the stick let go.
    void AimAt(Vec2 target) {
        for (int i = 0; i < 240 && !PushTowards(target); ++i) {
        }
        backend.SetPadStick(false, {});
        Frames(1);
        ASSERT_LT(Vec2::Distance(GamepadAim::Instance->reticle(), target), 0.5f);
    }
    // One frame of a player's thumbs: the stick pushed towards the target, the trigger held once
    // the reticle is on it.
    void Steer() {
        const std::optional<Vec2> target = Target();
        bool fire = false;
        if (target) {
            const Vec2 d = *target - GamepadAim::Instance->reticle();
            Vec2 push = Vec2{d.x, -d.y} * 0.8f;
            if (push.Length() > 1) push = push.Normalized();
            backend.SetPadStick(false, push);
            fire = d.Length() < 1.2f;
        } else {
            backend.SetPadStick(false, {});
        }
        backend.SetPadButton(PadButton::RightTrigger, fire);
        Frames(1);
    }

    // A battle with a star on the record (no tutorial) and `uses` of every support.
    MainCode_Gameplay* EnterWithSupports(int uses) {
        MainCode_Gameplay* gp = EnterBattle([this, uses] {
            Record().LIST_STAR = {1};
            for (SuData& s : Record().LIST_SUPPORT) s.iCurrentValue = uses;
        });
        EXPECT_TRUE(backend.AttachController());
        Frames(2);
        return gp;
    }
    static int Uses(SUPPORT s) { return TheWeaponManager::Instance->GetSupport(s)->DATA()->iCurrentValue; }
    static HandOfWeapon* Hand() { return Soldier::Instance->WEAPON_MANAGER.CURRENT_WEAPON; }

    void CountShots() { TheEventManager::OnWeaponShot.Add(this, &GamepadBattleTest::OnShot); }
    void OnShot(GunData*) { ++shots; }
    void CountLandings() { TheEventManager::OnSupportCompleted.Add(this, &GamepadBattleTest::OnLanded); }
    void OnLanded(SUPPORT s, Vec2 at) { landed.push_back({s, at}); }

    int shots = 0;
    struct Landing {
        SUPPORT support;
        Vec2 at;
    };
    std::vector<Landing> landed;
};

TEST_F(GamepadBattleTest, ABattleIsFoughtAndWonWithTheControllerAlone) {
    MainCode_Gameplay* gp = EnterBattle();
    ASSERT_NE(gp, nullptr);
    ASSERT_TRUE(backend.AttachController());
    for (int i = 0; i < 60 * 150 && !Showing(POP_UP::victory) && !Showing(POP_UP::gameover); ++i) Steer();
    backend.SetPadButton(PadButton::RightTrigger, false);
    EXPECT_TRUE(Showing(POP_UP::victory));
    EXPECT_TRUE(gp->bWon);
}

TEST_F(GamepadBattleTest, TheReticleShowsOnlyWhileTheControllerIsInUse) {
    MainCode_Gameplay* gp = EnterBattle();
    ASSERT_NE(gp, nullptr);
    ASSERT_TRUE(backend.AttachController());
    Frames(2);
    GamepadAim* aim = GamepadAim::Instance;
    ASSERT_NE(aim, nullptr);
    EXPECT_FALSE(aim->inUse());  // plugged in, not touched yet
    backend.SetPadStick(true, {1, 0});  // the right stick aims too
    Frames(10);
    backend.SetPadStick(true, {});
    Frames(1);
    EXPECT_TRUE(aim->inUse());
    EXPECT_GT(aim->reticle().x, GamepadAim::kStart.x);
    EXPECT_LT(aim->sprReticle->transform()->position().x, 50.f);  // on the field
    Tap(Vec2{900, 400});  // a finger takes over
    EXPECT_FALSE(aim->inUse());
    EXPECT_GT(aim->sprReticle->transform()->position().x, 50.f);  // parked
}

TEST_F(GamepadBattleTest, PullingTheControllerOutPausesTheBattleAndStartResumesIt) {
    MainCode_Gameplay* gp = EnterBattle();
    ASSERT_NE(gp, nullptr);
    ASSERT_TRUE(backend.AttachController());
    Frames(2);
    backend.DetachController();
    Frames(2);
    EXPECT_TRUE(Showing(POP_UP::pause));
    EXPECT_EQ(gp->eGameStatus, MainCode_Gameplay::GAME_STATUS::pause);
    EXPECT_EQ(Time::timeScale(), 0.0f);

    // Plugged back in: Start backs out of the pause through its RESUME button.
    ASSERT_TRUE(backend.AttachController());
    Frames(1);
    PadPress(PadButton::Start);
    Seconds(0.5f);
    EXPECT_FALSE(Showing(POP_UP::pause));
    EXPECT_EQ(gp->eGameStatus, MainCode_Gameplay::GAME_STATUS::playing);
}

// A controller that goes (a cable pulled, a battery flat) while a grenade is aimed throws nothing:
// the pause comes up, the grenade stays picked and unspent, and a finger can still throw it.
TEST_F(GamepadBattleTest, PullingTheControllerOutWhileAimingASupportThrowsNothing) {
    MainCode_Gameplay* gp = EnterWithSupports(1);
    ASSERT_NE(gp, nullptr);
    CountLandings();
    AimAt({3, -1});
    backend.SetPadButton(PadButton::X, true);
    Frames(4);
    ASSERT_TRUE(TheSupportManager::Instance->IsPicked(SUPPORT::grenade));
    backend.DetachController();
    Seconds(2.0f);
    EXPECT_TRUE(Showing(POP_UP::pause));
    EXPECT_TRUE(landed.empty());
    EXPECT_EQ(Uses(SUPPORT::grenade), 1);

    backend.PressKey(Key::Escape);
    Seconds(0.5f);
    ASSERT_EQ(gp->eGameStatus, MainCode_Gameplay::GAME_STATUS::playing);
    EXPECT_TRUE(TheSupportManager::Instance->IsPicked(SUPPORT::grenade));
    Tap(Vec2{800, 400});
    Seconds(3.0f);
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(Uses(SUPPORT::grenade), 0);
}

// ---- supports and reload -------------------------------------------------------------------------

// Each button picks its own support (the strip turns to its page), the support follows the
// reticle while the button is held, and letting go throws it there for one use.
TEST_F(GamepadBattleTest, EachSupportButtonPicksItsSupportAndLettingGoThrowsItAtTheReticle) {
    MainCode_Gameplay* gp = EnterWithSupports(2);
    ASSERT_NE(gp, nullptr);
    TheSupportManager* sm = TheSupportManager::Instance;
    CountLandings();
    const Vec2 spots[] = {{2, -1}, {4, 1}, {0, -2}, {5, -3}};
    for (size_t i = 0; i < std::size(GamepadAim::kSupportButtons); ++i) {
        const auto [button, support] = GamepadAim::kSupportButtons[i];
        SCOPED_TRACE(EnumName(support));
        AimAt(spots[i]);
        backend.SetPadButton(button, true);
        Frames(4);
        EXPECT_TRUE(gp->PANEL_SUPPORT->activeSelf());
        EXPECT_TRUE(sm->IsPicked(support));
        AimAt(spots[i] + Vec2{1, 1});  // aimed on with the button held
        EXPECT_EQ(Uses(support), 2) << "nothing is spent before the throw";
        // The support's own target marker follows the stick; the reticle gives way to it.
        EXPECT_LT(Vec2::Distance(sm->m_tranOfPointOfSupport->position().xy(), spots[i] + Vec2{1, 1}), 0.5f);
        EXPECT_GT(GamepadAim::Instance->sprReticle->transform()->position().x, 50.f);
        backend.SetPadButton(button, false);
        Seconds(3.0f);
        EXPECT_EQ(Uses(support), 1);
        EXPECT_FALSE(sm->IsPicked(support));
        ASSERT_EQ(landed.size(), i + 1);
        EXPECT_EQ(landed.back().support, support);
        EXPECT_LT(Vec2::Distance(landed.back().at, spots[i] + Vec2{1, 1}), 0.5f) << "lands where the reticle was let go";
    }
}

// The trigger's fire gives the pointer up for the throw and takes it back after.
TEST_F(GamepadBattleTest, AThrowWhileFiringHoldsFireUntilItIsGone) {
    MainCode_Gameplay* gp = EnterWithSupports(1);
    ASSERT_NE(gp, nullptr);
    AimAt({3, -1});
    CountShots();
    backend.SetPadButton(PadButton::RightTrigger, true);
    Seconds(1.0f);
    EXPECT_GT(shots, 0);
    backend.SetPadButton(PadButton::X, true);
    Frames(4);
    ASSERT_TRUE(TheSupportManager::Instance->IsPicked(SUPPORT::grenade));
    shots = 0;
    Seconds(1.0f);
    EXPECT_EQ(shots, 0) << "no fire while the grenade is aimed";
    backend.SetPadButton(PadButton::X, false);
    Seconds(0.5f);
    EXPECT_EQ(Uses(SUPPORT::grenade), 0);
    Seconds(1.0f);
    EXPECT_GT(shots, 0) << "the held trigger fires again";
    backend.SetPadButton(PadButton::RightTrigger, false);
    Frames(1);
}

// A support with no uses left is not picked, and the held button neither fires nor throws.
TEST_F(GamepadBattleTest, ASupportWithNoUsesLeftIsNotPickedAndTheButtonFiresNothing) {
    MainCode_Gameplay* gp = EnterWithSupports(0);
    ASSERT_NE(gp, nullptr);
    AimAt({3, -1});
    CountShots();
    CountLandings();
    backend.SetPadButton(PadButton::Y, true);
    Seconds(1.0f);
    EXPECT_FALSE(TheSupportManager::Instance->IsPicked(SUPPORT::freeze));
    EXPECT_EQ(gp->eInputType, MainCode_Gameplay::INPUT_TYPE::shooting);
    backend.SetPadButton(PadButton::Y, false);
    Seconds(2.0f);
    EXPECT_EQ(shots, 0);
    EXPECT_TRUE(landed.empty());
    EXPECT_EQ(Uses(SUPPORT::freeze), 0);
}

TEST_F(GamepadBattleTest, TheLeftTriggerReloadsAPartMagazine) {
    MainCode_Gameplay* gp = EnterWithSupports(0);
    ASSERT_NE(gp, nullptr);
    AimAt({3, -1});
    PadPress(PadButton::A);
    Seconds(1.0f);
    HandOfWeapon* hand = Hand();
    ASSERT_LT(hand->iAmmoInMagazine, hand->_tempAmmonOnMagazine);
    ASSERT_FALSE(hand->bLoadingMagazine);
    PadPress(GamepadAim::kReload);
    EXPECT_TRUE(hand->bLoadingMagazine);
    Seconds(3.0f);
    EXPECT_EQ(hand->iAmmoInMagazine, hand->_tempAmmonOnMagazine);
}

// A new player's first battle: the tutorial waits for the target, then the reload button, then the
// supports' page; the controller gets through it by the same spots, and a support button is
// refused while the tutorial waits elsewhere.
TEST_F(GamepadBattleTest, TheFirstBattlesTutorialIsPlayedThroughWithTheController) {
    RegisterTutorialSystemTemplate();
    MainCode_Gameplay* gp = EnterBattle([this] {
        for (SuData& s : Record().LIST_SUPPORT) s.iCurrentValue = 1;
    });
    ASSERT_NE(gp, nullptr);
    ASSERT_TRUE(backend.AttachController());
    Seconds(1.0f);
    TheTutorialManager* tm = TheTutorialManager::Instance;
    ASSERT_NE(tm, nullptr);
    const Tutorial* tutorial = tm->GetTutorial(TUTORIAL::gameplay);
    ASSERT_EQ(tutorial->iCurrentStepIndex, 0);

    PadPress(PadButton::X);
    Frames(3);
    EXPECT_FALSE(gp->PANEL_SUPPORT->activeSelf()) << "the strip's page button waits for its turn";
    EXPECT_EQ(gp->eInputType, MainCode_Gameplay::INPUT_TYPE::shooting);

    AimAt(StartLevel::Instance->transform()->position().xy());
    PadPress(PadButton::A);
    Seconds(2.0f);
    ASSERT_EQ(tutorial->iCurrentStepIndex, 1);
    PadPress(GamepadAim::kReload);
    Seconds(1.0f);
    ASSERT_EQ(tutorial->iCurrentStepIndex, 2);

    CountLandings();
    AimAt({3, 0});
    PadPress(PadButton::X);
    Seconds(3.0f);
    EXPECT_TRUE(tm->IsCompleted());
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(landed[0].support, SUPPORT::grenade);
    EXPECT_EQ(Uses(SUPPORT::grenade), 0);
}

// ---- backing out: Escape, Start and B --------------------------------------------------------

struct BackControl {
    const char* name;
    bool pad;
    PadButton button;  // when `pad`
};

class BackControlTest : public GamepadBattleTest, public ::testing::WithParamInterface<BackControl> {
protected:
    // Held a few frames and let go, as a thumb or finger does.
    void Press() {
        const BackControl& c = GetParam();
        if (c.pad)
            backend.SetPadButton(c.button, true);
        else
            backend.HoldKey(Key::Escape, true);
        Frames(5);
        if (c.pad)
            backend.SetPadButton(c.button, false);
        else
            backend.HoldKey(Key::Escape, false);
        Frames(1);
    }
};

// One press pauses and the pause stays; one more resumes, the battle stays running and the
// press lands on nothing under the popup; over an advert one press closes the advert alone.
TEST_P(BackControlTest, EachPressIsHandledOnce) {
    MainCode_Gameplay* gp = EnterWithSupports(1);
    ASSERT_NE(gp, nullptr);
    AimAt({3, -1});
    CountShots();
    Press();
    ASSERT_TRUE(Showing(POP_UP::pause));
    Seconds(1.0f);
    EXPECT_TRUE(Showing(POP_UP::pause));
    EXPECT_EQ(gp->eGameStatus, MainCode_Gameplay::GAME_STATUS::pause);

    Press();
    Seconds(1.0f);
    EXPECT_FALSE(Showing(POP_UP::pause)) << "not opened again at once";
    EXPECT_EQ(gp->eGameStatus, MainCode_Gameplay::GAME_STATUS::playing);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(shots, 0) << "the press that resumed fired nothing";

    bool closed = false;
    HouseAdOverlay::Present(AdFormat::Interstitial, "A", [&closed](HouseAdNetwork::Ending) { closed = true; });
    Frames(2);
    Press();
    Seconds(1.0f);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Showing(POP_UP::pause));
    EXPECT_EQ(gp->eGameStatus, MainCode_Gameplay::GAME_STATUS::playing);
    EXPECT_EQ(shots, 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, BackControlTest,
                         ::testing::Values(BackControl{"Escape", false, PadButton::A},
                                           BackControl{"Start", true, PadButton::Start},
                                           BackControl{"B", true, PadButton::B}),
                         [](const auto& info) { return std::string(info.param.name); });

// An advert over the running battle is the UI focus's: A presses its close button (no shot goes
// off under it), and a controller pulled out under it pauses the battle once the advert is gone
// instead of closing it.
TEST_F(GamepadBattleTest, AnAdvertOverTheBattleTakesThePadFromTheReticle) {
    MainCode_Gameplay* gp = EnterWithSupports(1);
    ASSERT_NE(gp, nullptr);
    AimAt({3, -1});
    CountShots();
    bool closed = false;
    const auto end = [&closed](HouseAdNetwork::Ending) { closed = true; };
    HouseAdOverlay::Present(AdFormat::Interstitial, "A", end);
    Frames(2);
    PadPress(PadButton::A);  // the first press shows the focus, on the close button
    PadPress(PadButton::A);
    Frames(2);
    EXPECT_TRUE(closed);
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(gp->eGameStatus, MainCode_Gameplay::GAME_STATUS::playing);

    closed = false;
    HouseAdOverlay::Present(AdFormat::Interstitial, "A", end);
    Frames(2);
    backend.DetachController();
    Frames(2);
    EXPECT_FALSE(closed);
    EXPECT_FALSE(Showing(POP_UP::pause));
    backend.PressKey(Key::Escape);
    Frames(3);
    ASSERT_TRUE(closed);
    EXPECT_TRUE(Showing(POP_UP::pause)) << "the pause the pulled-out controller asked for";
}

}  // namespace
}  // namespace lb::test
