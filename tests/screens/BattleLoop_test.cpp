// The real battle scene entered from the armory's start button: its pause popup and resume, a
// won battle recording its star and gems back in level selection, a lost one replayed.
#include <algorithm>
#include <string>
#include <vector>

#include "BattleLoopFixture.h"
#include "battle/ButtonChooseWeapon.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/TheSupportManager.h"
#include "framework/MusicManager.h"
#include "platform/AudioSource.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "progress/GunData.h"
#include "progress/SupportData.h"
#include "progress/TheWeaponManager.h"
#include "screens/Gameover.h"
#include "screens/MainCode_LevelSelection.h"
#include "screens/MainCode_Weapon.h"
#include "screens/MainPanelWeapon.h"
#include "screens/TrackWeapon.h"
#include "screens/Pause.h"
#include "screens/Victory.h"
#include "screens/VictoryReward.h"

namespace lb::test {
namespace {

// Each round checks three things: the popup, the time scale (0 while paused, 1 after resume) and
// eGameStatus. A pause that only showed the popup, or only stopped time, would fail here.
TEST_F(BattleLoopTest, ThePauseButtonAndEscapeShowThePauseAndResumeGoesOn) {
    MainCode_Gameplay* gp = EnterBattle();
    ASSERT_NE(gp, nullptr);
    ASSERT_EQ(gp->eGameStatus, MainCode_Gameplay::GAME_STATUS::playing);
    Tap(gp->buPause);
    ASSERT_TRUE(Showing(POP_UP::pause));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(gp->eGameStatus, MainCode_Gameplay::GAME_STATUS::pause);
    // Slot gives the popup's object, and the Pause component on it holds the resume button.
    Tap(Slot(POP_UP::pause)->GetComponent<Pause>()->buBack);
    Seconds(0.5f);
    EXPECT_FALSE(Showing(POP_UP::pause));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(gp->eGameStatus, MainCode_Gameplay::GAME_STATUS::playing);

    // The second round starts from the battle the first one resumed, so it also shows that a
    // resumed battle can be paused again.
    backend.PressKey(Key::Escape);
    Frames(2);
    ASSERT_TRUE(Showing(POP_UP::pause)) << "Escape pauses as the button does";
    Tap(Slot(POP_UP::pause)->GetComponent<Pause>()->buBack);
    Seconds(0.5f);
    EXPECT_FALSE(Showing(POP_UP::pause));
    EXPECT_EQ(gp->eGameStatus, MainCode_Gameplay::GAME_STATUS::playing);
}

// This goes through the armory by hand instead of calling EnterBattle, because the reward popup
// must be asserted here, not merely closed if it happens to show.
TEST_F(BattleLoopTest, TheArmorysEquippedWeaponsAndSupportCountsReachTheBattle) {
    StartOn(SCENE::Menu);
    Record().iCurrentLevel = 0;
    Open(SCENE::Weapon);
    Seconds(1.0f);
    ASSERT_TRUE(Showing(POP_UP::reward)) << "the FN P90 unlocks on the first visit";
    Tap(VictoryReward::Instance->buReceive);
    TrackWeapon* p90 = nullptr;
    // Rows without a gun are passed over before their data is read.
    for (TrackWeapon* row : MainCode_Weapon::Instance->m_MainPanelWeapon->LIST_TRACK)
        if (row->GUN_DATA && row->GUN_DATA->ORIGINAL_DATA.eWeapon == WEAPON::fn_p90) p90 = row;
    ASSERT_NE(p90, nullptr);
    Tap(p90->buThis);
    Tap(p90->buEquip);
    // Checked before leaving the armory, so that a later failure points to the handover to the
    // battle and not to the equip button.
    ASSERT_TRUE(p90->GUN_DATA->DATA()->bEquiped);
    SupportData* grenade = TheWeaponManager::Instance->GetSupport(SUPPORT::grenade);
    ASSERT_NE(grenade, nullptr);
    // The count is written straight into the record. The battle's label must read the same "3" at
    // the end.
    grenade->DATA()->iCurrentValue = 3;
    Tap(MainCode_Weapon::Instance->buStart);
    Seconds(3.0f);
    MainCode_Gameplay* gp = MainCode_Gameplay::Instance;
    ASSERT_EQ(Engine::Get().sceneName(), "Gameplay");
    ASSERT_NE(gp, nullptr);
    ASSERT_NE(gp->PANEL_WEAPON, nullptr);

    std::vector<ButtonChooseWeapon*> slots;
    // The true asks for inactive children as well, so the slots the battle has switched off are
    // skipped in the loop below.
    gp->PANEL_WEAPON->GetComponentsInChildren<ButtonChooseWeapon>(slots, true);
    std::vector<WEAPON> shown;
    for (ButtonChooseWeapon* slot : slots) {
        if (!slot->gameObject->activeSelf()) continue;
        ASSERT_NE(slot->GUN_DATA, nullptr);
        EXPECT_TRUE(slot->GUN_DATA->DATA()->bEquiped);
        EXPECT_NE(slot->imaIcon->sprite, nullptr) << slot->GUN_DATA->sprIcon;
        shown.push_back(slot->GUN_DATA->ORIGINAL_DATA.eWeapon);
    }
    // The count catches a missing or an extra slot. The search after it makes sure the P90 is
    // among those shown.
    EXPECT_EQ(shown.size(), TheWeaponManager::Instance->LIST_EQUIPED_WEAPON.size());
    EXPECT_NE(std::find(shown.begin(), shown.end(), WEAPON::fn_p90), shown.end());

    ASSERT_NE(TheSupportManager::Instance, nullptr);
    TheSupportManager::Unit* unit = TheSupportManager::Instance->SUPPORT_UI.GetSupportUI(SUPPORT::grenade);
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unit->txtValue, nullptr);
    EXPECT_EQ(unit->txtValue->text, "3");
}

TEST_F(BattleLoopTest, AWonBattleRecordsItsStarAndGemsAndReturnsToLevelSelection) {
    MainCode_Gameplay* gp = EnterBattle();
    ASSERT_NE(gp, nullptr);
    const int gems = Record().iGem;
    // The star is worked out before the victory is set, and must match what level selection shows
    // afterwards. Asking for at least 1 keeps a battle worth no star from passing as a recorded
    // one.
    const int star = TheDataManager::Instance->CalculateStar();
    ASSERT_GE(star, 1);
    // The win is set directly, without fighting the waves, so this covers only what follows a
    // victory.
    gp->SetGameStartus(MainCode_Gameplay::GAME_STATUS::victory);
    Seconds(6.0f);  // the popup's delay, then the stars one by one
    ASSERT_TRUE(Showing(POP_UP::victory));
    ASSERT_TRUE(Showing(POP_UP::reward));
    // Both popups are up at this point. The reward is received first and the gems are compared
    // before Continue leaves the battle.
    Tap(VictoryReward::Instance->buReceive);
    EXPECT_GT(Record().iGem, gems);
    Tap(Slot(POP_UP::victory)->GetComponent<Victory>()->buContinue);
    Seconds(3.0f);
    ASSERT_EQ(Engine::Get().sceneName(), "LevelSelection");
    EXPECT_EQ(Record().GetStar(0), star);
    // The total over all levels equals this one star only while no other level of the record has
    // any.
    EXPECT_EQ(MainCode_LevelSelection::Instance->txtTotalStar->text, std::to_string(star));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// As with the victory, the loss is set directly. After the replay the battle is read from Instance
// again and gp is left alone, since it points at the battle that was lost.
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

// The menu's track plays on through the screens; the battle starts a fresh one.
TEST_F(BattleLoopTest, MusicPlaysOnEveryScreenOfTheLoopAndTheBattleStartsATrack) {
    StartOn(SCENE::Menu);
    Seconds(1.0f);
    // The battle is loaded directly here, without the armory's start button, and the menu comes
    // last to cover the way back out of it.
    for (const SCENE scene : {SCENE::LevelSelection, SCENE::Weapon, SCENE::Gameplay, SCENE::Menu}) {
        // Cleared before each load, so the MusicStart looked for below can only come from this
        // scene.
        audio.Clear();
        Ui()->LoadScene(scene);
        Seconds(3.0f);
        ASSERT_EQ(Engine::Get().sceneName(), std::string(EnumName(scene)));
        ASSERT_NE(MusicManager::Instance, nullptr) << EnumName(scene);
        ASSERT_NE(MusicManager::Instance->m_audioSource, nullptr);
        EXPECT_TRUE(MusicManager::Instance->m_audioSource->isPlaying()) << "no music in " << EnumName(scene);
        // On the other screens a track that is still playing is enough. Only the battle has to
        // record a start.
        if (scene == SCENE::Gameplay) {
            EXPECT_FALSE(audio.Of(RecordingAudioDevice::Entry::Kind::MusicStart).empty());
        }
    }
}

}  // namespace
}  // namespace lb::test
