// What a player's hands do in the real battle scene: a tap of one frame fires, a weapon taking
// over while fire is held fires at once, number keys choose weapons on either page of the strip,
// and the Space freeze shows itself and never runs under the pause popup.
#include <algorithm>
#include <vector>

#include "BattleLoopFixture.h"
#include "battle/ButtonChooseWeapon.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/Soldier.h"
#include "battle/StartLevel.h"
#include "battle/TheLevel.h"
#include "content/services/HouseAdOverlay.h"
#include "core/TheEventManager.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "progress/GunData.h"
#include "progress/TheWeaponManager.h"
#include "progress/WeData.h"
#include "screens/Note.h"
#include "screens/VictoryReward.h"

namespace lb::test {
namespace {

using GS = MainCode_Gameplay::GAME_STATUS;

class BattleInputTest : public BattleLoopTest {
protected:
    // The FN P90 equipped beside the default weapon, with `_rounds` rounds.
    MainCode_Gameplay* EnterWithP90(int _rounds) {
        return EnterBattle([_rounds] {
            GunData* p90 = TheWeaponManager::Instance->GetWeapon(WEAPON::fn_p90);
            p90->DATA()->bUnlocked = true;
            p90->DATA()->iCurrentAmmo = _rounds;
            TheWeaponManager::Instance->AddToEquipedList(p90);
        });
    }
    ButtonChooseWeapon* SlotOf(MainCode_Gameplay* gp, WEAPON w) {
        std::vector<ButtonChooseWeapon*> slots;
        gp->PANEL_WEAPON->GetComponentsInChildren<ButtonChooseWeapon>(slots, true);
        for (ButtonChooseWeapon* s : slots)
            if (s->GUN_DATA && s->GUN_DATA->DATA()->eWeapon == w) return s;
        return nullptr;
    }
    WEAPON InHand() const { return Soldier::Instance->WEAPON_MANAGER.CURRENT_GUN_DATA->DATA()->eWeapon; }
    Vec2 Field(Vec2 world) const { return Camera::main()->WorldToScreenPoint(world); }
    void CountShots() { TheEventManager::OnWeaponShot.Add(this, &BattleInputTest::OnShot); }
    void OnShot(GunData* g) { shotsBy.push_back(g->DATA()->eWeapon); }
    void TearDown() override {
        TheEventManager::OnWeaponShot.Remove(this, &BattleInputTest::OnShot);
        BattleLoopTest::TearDown();
    }
    std::vector<WEAPON> shotsBy;
};

TEST_F(BattleInputTest, ATapWithinOneFrameFiresOnceAndShootsTheStartTarget) {
    MainCode_Gameplay* gp = EnterBattle();
    ASSERT_NE(gp, nullptr);
    CountShots();
    StartLevel* target = Engine::Get().FindObjectOfType<StartLevel>(true);
    ASSERT_NE(target, nullptr);
    backend.TapPointer(Field(target->transform()->position().xy()));
    Frames(1);
    EXPECT_EQ(shotsBy.size(), 1u);
    Seconds(1.0f);
    EXPECT_EQ(shotsBy.size(), 1u) << "a tap is one shot";
    EXPECT_FALSE(target->gameObject->activeSelf());
    EXPECT_EQ(TheLevel::Instance->iCurrentWave, 0) << "the first wave was called";
}

// Choosing the P90 by its button is a press on a control; when it runs dry under a held trigger,
// the weapon that takes over fires without a new press.
TEST_F(BattleInputTest, TheFallBackWeaponFiresAtOnceWhileFireIsHeld) {
    MainCode_Gameplay* gp = EnterWithP90(2);
    ASSERT_NE(gp, nullptr);
    ButtonChooseWeapon* p90 = SlotOf(gp, WEAPON::fn_p90);
    ASSERT_NE(p90, nullptr);
    Tap(p90->buChoose);
    ASSERT_EQ(InHand(), WEAPON::fn_p90);
    CountShots();
    backend.PressPointer(Field({5, -3}));
    Seconds(2.0f);
    EXPECT_EQ(InHand(), WEAPON::shotgun);
    const auto shotgun = std::count(shotsBy.begin(), shotsBy.end(), WEAPON::shotgun);
    EXPECT_EQ(std::count(shotsBy.begin(), shotsBy.end(), WEAPON::fn_p90), 2);
    EXPECT_GE(shotgun, 1) << "the shotgun took over and kept firing";
    backend.ReleasePointer();
    Frames(1);
}

TEST_F(BattleInputTest, NumberKeysChooseWeaponsWhileTheSupportPageShows) {
    MainCode_Gameplay* gp = EnterWithP90(50);
    ASSERT_NE(gp, nullptr);
    Tap(gp->buCallSupport);
    ASSERT_FALSE(gp->PANEL_WEAPON->activeSelf());
    backend.PressKey(Key::Num2);
    Frames(1);
    EXPECT_EQ(InHand(), WEAPON::fn_p90);
    backend.PressKey(Key::Num1);
    Frames(1);
    EXPECT_EQ(InHand(), WEAPON::shotgun);
    backend.PressKey(Key::Num5);  // no fifth weapon: nothing changes
    Frames(1);
    EXPECT_EQ(InHand(), WEAPON::shotgun);
}

TEST_F(BattleInputTest, ChoosingAWeaponWithNoRoundsSaysSo) {
    MainCode_Gameplay* gp = EnterWithP90(0);
    ASSERT_NE(gp, nullptr);
    EXPECT_FALSE(gp->txtNotice->gameObject->activeSelf());
    backend.PressKey(Key::Num2);
    Frames(1);
    ASSERT_TRUE(gp->txtNotice->gameObject->activeInHierarchy());
    EXPECT_EQ(gp->txtNotice->text, TheWeaponManager::Instance->GetWeapon(WEAPON::fn_p90)->strNAME + ": NO ROUNDS LEFT");
    Seconds(MainCode_Gameplay::kNoticeSeconds + 0.1f);
    EXPECT_FALSE(gp->txtNotice->gameObject->activeSelf()) << "the notice goes away by itself";
}

// Starting with an equipped weapon that has no rounds: the armory says so once and stays; START
// again goes to the battle.
TEST_F(BattleInputTest, TheArmoryWarnsOnceAboutAnEquippedWeaponWithNoRounds) {
    StartOn(SCENE::Menu);
    Record().iCurrentLevel = 0;
    Open(SCENE::Weapon);
    Seconds(1.0f);
    if (Showing(POP_UP::reward)) Tap(VictoryReward::Instance->buReceive);
    GunData* p90 = TheWeaponManager::Instance->GetWeapon(WEAPON::fn_p90);
    p90->DATA()->bUnlocked = true;
    p90->DATA()->iCurrentAmmo = 0;
    TheWeaponManager::Instance->AddToEquipedList(p90);

    Tap(MainCode_Weapon::Instance->buStart);
    Seconds(1.0f);
    ASSERT_TRUE(Showing(POP_UP::note));
    EXPECT_EQ(Note::Instance->txtContent->text,
              p90->strNAME + " has no rounds left.\nBuy ammo, or press START again to fight without it.");
    EXPECT_EQ(Engine::Get().sceneName(), "Weapon");

    Tap(Note::Instance->buBack);
    Tap(MainCode_Weapon::Instance->buStart);
    Seconds(3.0f);
    EXPECT_EQ(Engine::Get().sceneName(), "Gameplay");
}

// An advert over the running battle has Escape for itself: it closes, and the battle is not
// paused under it.
TEST_F(BattleInputTest, EscapeOverAnAdvertClosesItAndDoesNotPauseTheBattle) {
    MainCode_Gameplay* gp = EnterBattle();
    ASSERT_NE(gp, nullptr);
    bool closed = false;
    HouseAdOverlay::Present(AdFormat::Interstitial, "A", [&closed](HouseAdNetwork::Ending) { closed = true; });
    Frames(2);
    backend.PressKey(Key::Escape);
    Frames(3);
    EXPECT_TRUE(closed);
    EXPECT_EQ(gp->eGameStatus, GS::playing);
    EXPECT_FALSE(Showing(POP_UP::pause));
    backend.PressKey(Key::Escape);
    Frames(2);
    EXPECT_TRUE(Showing(POP_UP::pause)) << "with the advert gone Escape pauses again";
}

// Space freezes with a tint; Escape then pauses and ends the freeze; Space under the popup does
// nothing; Escape resumes.
TEST_F(BattleInputTest, TheFreezeShowsItselfAndNeverRunsUnderThePause) {
    MainCode_Gameplay* gp = EnterBattle();
    ASSERT_NE(gp, nullptr);
    ASSERT_NE(gp->objFrozen, nullptr);
    EXPECT_FALSE(gp->objFrozen->activeSelf());
    backend.PressKey(Key::Space);
    Frames(1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(gp->objFrozen->activeInHierarchy());

    backend.PressKey(Key::Escape);
    Frames(2);
    ASSERT_TRUE(Showing(POP_UP::pause));
    EXPECT_FALSE(gp->objFrozen->activeSelf()) << "the pause takes over from the freeze";

    backend.PressKey(Key::Space);
    Frames(2);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "time stays stopped under the popup";
    EXPECT_EQ(gp->eGameStatus, GS::pause);
    EXPECT_TRUE(Showing(POP_UP::pause));
    EXPECT_FALSE(gp->objFrozen->activeSelf());

    backend.PressKey(Key::Escape);
    Seconds(0.5f);
    EXPECT_FALSE(Showing(POP_UP::pause)) << "Escape on the popup resumes";
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(gp->eGameStatus, GS::playing);
}

}  // namespace
}  // namespace lb::test
