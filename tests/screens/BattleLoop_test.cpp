// The real battle scene entered from the armory's start button: its pause popup and resume, a
// won battle recording its star and gems back in level selection, a lost one replayed.
#include <string>
#include <vector>

#include "TitleLevelFixture.h"
#include "battle/ButtonChooseWeapon.h"
#include "battle/MainCode_Gameplay.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "progress/GunData.h"
#include "screens/Gameover.h"
#include "screens/MainCode_LevelSelection.h"
#include "screens/MainCode_Weapon.h"
#include "screens/Pause.h"
#include "screens/Victory.h"
#include "screens/VictoryReward.h"

namespace lb::test {
namespace {

class BattleLoopTest : public TitleLevelTest {
protected:
    // Level 1 on easy, through the armory's start button into the built battle.
    MainCode_Gameplay* EnterBattle() {
        StartOn(SCENE::Menu);
        Record().iCurrentLevel = 0;
        Record().CURRENT_DIFFICUFT = DIFFICUFT::easy;
        Open(SCENE::Weapon);
        Seconds(1.0f);
        if (Showing(POP_UP::reward)) Tap(VictoryReward::Instance->buReceive);
        EXPECT_NE(MainCode_Weapon::Instance, nullptr);
        if (!MainCode_Weapon::Instance) return nullptr;
        Tap(MainCode_Weapon::Instance->buStart);
        Seconds(3.0f);
        EXPECT_EQ(Engine::Get().sceneName(), "Gameplay");
        EXPECT_EQ(Ui()->CURRENT_SCENE, SCENE::Gameplay);
        return MainCode_Gameplay::Instance;
    }
};

TEST_F(BattleLoopTest, ThePauseButtonAndEscapeShowThePauseAndResumeGoesOn) {
    MainCode_Gameplay* gp = EnterBattle();
    ASSERT_NE(gp, nullptr);
    ASSERT_EQ(gp->eGameStatus, MainCode_Gameplay::GAME_STATUS::playing);
    Tap(gp->buPause);
    ASSERT_TRUE(Showing(POP_UP::pause));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(gp->eGameStatus, MainCode_Gameplay::GAME_STATUS::pause);
    Tap(Slot(POP_UP::pause)->GetComponent<Pause>()->buBack);
    Seconds(0.5f);
    EXPECT_FALSE(Showing(POP_UP::pause));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(gp->eGameStatus, MainCode_Gameplay::GAME_STATUS::playing);

    backend.PressKey(Key::Escape);
    Frames(2);
    ASSERT_TRUE(Showing(POP_UP::pause)) << "Escape pauses as the button does";
    Tap(Slot(POP_UP::pause)->GetComponent<Pause>()->buBack);
    Seconds(0.5f);
    EXPECT_FALSE(Showing(POP_UP::pause));
    EXPECT_EQ(gp->eGameStatus, MainCode_Gameplay::GAME_STATUS::playing);
}

TEST_F(BattleLoopTest, TheBattleSlotsShowTheEquippedWeapons) {
    MainCode_Gameplay* gp = EnterBattle();
    ASSERT_NE(gp, nullptr);
    ASSERT_NE(gp->PANEL_WEAPON, nullptr);
    Seconds(0.5f);
    std::vector<ButtonChooseWeapon*> slots;
    gp->PANEL_WEAPON->GetComponentsInChildren<ButtonChooseWeapon>(slots, true);
    int shown = 0;
    for (ButtonChooseWeapon* slot : slots) {
        if (!slot->gameObject->activeInHierarchy()) continue;
        ++shown;
        ASSERT_NE(slot->GUN_DATA, nullptr);
        EXPECT_TRUE(slot->GUN_DATA->DATA()->bEquiped);
    }
    EXPECT_GT(shown, 0);
}

TEST_F(BattleLoopTest, AWonBattleRecordsItsStarAndGemsAndReturnsToLevelSelection) {
    MainCode_Gameplay* gp = EnterBattle();
    ASSERT_NE(gp, nullptr);
    const int gems = Record().iGem;
    const int star = TheDataManager::Instance->CalculateStar();
    ASSERT_GE(star, 1);
    gp->SetGameStartus(MainCode_Gameplay::GAME_STATUS::victory);
    Seconds(6.0f);  // the popup's delay, then the stars one by one
    ASSERT_TRUE(Showing(POP_UP::victory));
    ASSERT_TRUE(Showing(POP_UP::reward));
    Tap(VictoryReward::Instance->buReceive);
    EXPECT_GT(Record().iGem, gems);
    Tap(Slot(POP_UP::victory)->GetComponent<Victory>()->buContinue);
    Seconds(3.0f);
    ASSERT_EQ(Engine::Get().sceneName(), "LevelSelection");
    EXPECT_EQ(Record().GetStar(0), star);
    EXPECT_EQ(MainCode_LevelSelection::Instance->txtTotalStar->text, std::to_string(star));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(BattleLoopTest, ALostBattleShowsGameOverAndReplayStartsItAgain) {
    MainCode_Gameplay* gp = EnterBattle();
    ASSERT_NE(gp, nullptr);
    gp->SetGameStartus(MainCode_Gameplay::GAME_STATUS::gameover);
    Seconds(2.0f);
    ASSERT_TRUE(Showing(POP_UP::gameover));
    Tap(Slot(POP_UP::gameover)->GetComponent<Gameover>()->buReplay);
    Seconds(3.0f);
    ASSERT_EQ(Engine::Get().sceneName(), "Gameplay");
    ASSERT_NE(MainCode_Gameplay::Instance, nullptr);
    EXPECT_FALSE(Showing(POP_UP::gameover));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(MainCode_Gameplay::Instance->eGameStatus, MainCode_Gameplay::GAME_STATUS::playing);
}

}  // namespace
}  // namespace lb::test
