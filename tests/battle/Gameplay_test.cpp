// The battle controller and the start target in the real battle scene.
#include <string>

#include "battle/GameplayFixture.h"
#include "battle/HandOfWeapon.h"
#include "framework/TheUiManager.h"
#include "battle/DefenseSystems.h"
#include "battle/Soldier.h"
#include "battle/Zombie.h"
#include "progress/RewardData.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/UiRect.h"
#include "progress/GunData.h"
#include "progress/LevelData.h"
#include "progress/WeData.h"
#include "progress/ZombieData.h"

namespace lb::test {
namespace {

// Plays the battle scene through its public entries: events on the bus, button handlers, keys and
// direct status changes. It then checks the controller's status, the time scale, the HUD and the
// popups asked for. StartBattle has to come first in each test, since it builds the scene and sets
// `gp`. The level waits until the start target is hit, so a test that posts no landing has the
// battlefield to itself. Listeners and hooks that a test hangs on static objects are taken off
// again before it ends.
TEST_F(GameplayTest, BeforeTheTargetIsHitTheCounterReadsWaveZeroAndNothingSpawns) {
    StartBattle(1);
    EXPECT_EQ(gp->eGameStatus, GS::playing);
    const int total = TheLevel::Instance->LEVEL_DATA->iTotalWave;
    // The counter shows the wave index plus one; the index is -1 until the level starts, which
    // gives 0.
    EXPECT_EQ(gp->txtWave->text, "WAVE: 0/" + std::to_string(total));
    EXPECT_FALSE(gp->objLastWave->activeSelf());
    Seconds(5);
    EXPECT_EQ(TheLevel::Instance->iCurrentWave, -1);
    EXPECT_EQ(TheLevel::Instance->iCountZombie, 0);
    EXPECT_EQ(LogCount("TIME SCALE: 1"), 1);  // loading -> playing
}

// One landing beside the target. `kind` matters only when `support` is true, as shots are posted
// with a fixed weapon; `name` becomes the end of the test's name.
struct Landing {
    const char* name;
    bool support;  // a support landing, else a shot
    SUPPORT kind;
    float distance;
    bool starts;
};

class StartTargetTest : public GameplayTest, public ::testing::WithParamInterface<Landing> {};

TEST_P(StartTargetTest, StartsTheLevelOnlyWithinItsRange) {
    StartBattle(1);
    StartLevel* target = Target();
    ASSERT_NE(target, nullptr);
    const Vec3 p = target->gameObject->transform.position();
    // The distance is laid off along x from wherever the scene put the target, so the table
    // doesn't depend on its place.
    const Vec2 at{p.x + GetParam().distance, p.y};
    if (GetParam().support)
        TheEventManager::PostEvent_OnSupportCompleted(GetParam().kind, at);
    else
        TheEventManager::PostEvent_OnBulletCompleted(WEAPON::colt_python, at, 0.5f, 3);
    // The target switches itself off during the event, while the first wave needs some time to
    // begin. That is why two seconds pass before the wave index is checked.
    EXPECT_EQ(!target->gameObject->activeSelf(), GetParam().starts);
    Seconds(2);
    EXPECT_EQ(TheLevel::Instance->iCurrentWave >= 0, GetParam().starts);
}

INSTANTIATE_TEST_SUITE_P(Landings, StartTargetTest,
                         ::testing::Values(Landing{"shot_at_2", false, SUPPORT::grenade, 2.0f, true},
                                           Landing{"shot_at_2_01", false, SUPPORT::grenade, 2.01f, false},
                                           Landing{"grenade_at_4", true, SUPPORT::grenade, 4.0f, true},
                                           Landing{"grenade_at_4_01", true, SUPPORT::grenade, 4.01f, false},
                                           Landing{"freeze_on_it", true, SUPPORT::freeze, 0.0f, false},
                                           Landing{"poison_on_it", true, SUPPORT::poison, 0.0f, false},
                                           Landing{"big_bomb_far", true, SUPPORT::big_bomb, 9.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameplayTest, AHitLowersTheTargetBarAndStartsTheLevelOnce) {
    StartBattle(1);
    StartLevel* target = Target();
    const Vec3 p = target->gameObject->transform.position();
    TheEventManager::PostEvent_OnBulletCompleted(WEAPON::colt_python, {p.x, p.y}, 0.5f, 5);
    EXPECT_EQ(target->iHp, 15);
    // 15 of 20 points is 0.75. The bar shrinks along x only and keeps its height of 0.9.
    EXPECT_FLOAT_EQ(target->_tranOfHpBar->localScale.x, 0.75f);
    EXPECT_FLOAT_EQ(target->_tranOfHpBar->localScale.y, 0.9f);
    // The big explosion stands where the target was.
    PoolingObject* booms = TheObjectPoolingManager::Instance->GetObjectPooling(POOLING_OBJECT::main_exploison);
    int active = 0;
    for (GameObject* o : booms->LIST_POOL) active += o->activeSelf();
    EXPECT_EQ(active, 1);
    // A second hit reaches nobody: the target no longer listens.
    TheEventManager::PostEvent_OnBulletCompleted(WEAPON::colt_python, {p.x, p.y}, 0.5f, 5);
    EXPECT_EQ(target->iHp, 15);
}

TEST_F(GameplayTest, TheLastWaveBringsTheBannerTheDrumAndANewTrackOnlyWhenItBegins) {
    StartBattle(1);
    TheLevel* level = TheLevel::Instance;
    const int total = level->LEVEL_DATA->iTotalWave;
    // With a single wave the loop would meet only the last one and never check that the earlier
    // waves stay quiet.
    ASSERT_GE(total, 2);
    using Kind = RecordingAudioDevice::Entry::Kind;
    for (int wave = 0; wave < total; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        const bool last = wave == total - 1;
        audio.Clear();
        // The index is set by hand because the listeners read it when the event comes. It counts
        // from 0, so wave 0 shows as 1 in the text.
        level->iCurrentWave = wave;
        TheEventManager::PostEvent_OnStartNewWave();
        EXPECT_EQ(gp->txtWave->text, "WAVE: " + std::to_string(wave + 1) + "/" + std::to_string(total));
        EXPECT_EQ(gp->objLastWave->activeSelf(), last);
        EXPECT_EQ(Heard("sfx_drum"), last ? 1 : 0);
        // The last wave stops the track and starts one anew.
        EXPECT_EQ(audio.Of(Kind::MusicStop).size(), last ? 1u : 0u);
        EXPECT_EQ(MusicStarts(), last ? 1 : 0);
    }
}

TEST_F(GameplayTest, PauseButtonOnlyWhilePlaying) {
    StartBattle(1);
    gp->SetGameStartus(GS::victory);
    // The victory has asked for its own popup; dropping that request leaves the list to show only
    // what the pause button does.
    BattlePopups::requests.clear();
    gp->SetButtonUI(gp->buPause);
    EXPECT_EQ(gp->eGameStatus, GS::victory);
    EXPECT_TRUE(BattlePopups::requests.empty());

    // Written straight into the field, which skips the checks and side effects of a status change
    // made through SetGameStartus.
    gp->eGameStatus = GS::playing;
    gp->SetButtonUI(gp->buPause);
    EXPECT_EQ(gp->eGameStatus, GS::pause);
    ASSERT_EQ(BattlePopups::requests.size(), 1u);
    EXPECT_EQ(BattlePopups::requests[0].popup, POP_UP::pause);
    EXPECT_EQ(BattlePopups::requests[0].delay, 0.0f);
}

TEST_F(GameplayTest, EscapeAndRGoThroughTheButtonHandlers) {
    StartBattle(1);
    int reloads = 0;
    const auto count = [&reloads] { ++reloads; };
    // The address of the counter serves as the listener's key. The same key is needed to remove it
    // below, before the local it refers to goes out of scope.
    TheEventManager::OnResetMagazinBullet.Add(&reloads, count);
    backend.PressKey(Key::R);
    Frames(1);
    EXPECT_EQ(reloads, 1);
    backend.PressKey(Key::Escape);
    Frames(1);
    EXPECT_EQ(gp->eGameStatus, GS::pause);
    TheEventManager::OnResetMagazinBullet.Remove(&reloads, count);
}

TEST_F(GameplayTest, SpaceFreezesGameTimeAndRestoresIt) {
    StartBattle(1);
    // A value other than 1 shows that the second press brings back the remembered scale and not
    // just normal speed.
    Time::SetTimeScale(0.5f);
    backend.PressKey(Key::Space);
    Frames(1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(gp->fTimeScale, 0.5f);
    backend.PressKey(Key::Space);
    Frames(1);
    EXPECT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(GameplayTest, PopupsStopTimeUntilTheLastOneHides) {
    StartBattle(1);
    TheEventManager::PostEvent_OnShowPopup(POP_UP::setting);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(gp->eGameStatus, GS::pause);
    EXPECT_EQ(LogCount("TIME SCALE: 0"), 1);
    // Resuming asks for `resume` and always leaves `playing`.
    TheEventManager::PostEvent_OnHidePopup(POP_UP::setting);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(gp->eGameStatus, GS::playing);
    // Asked for while already playing: the status must not stay at `resume`, which is only a step
    // on the way.
    gp->SetGameStartus(GS::resume);
    EXPECT_EQ(gp->eGameStatus, GS::playing);
}

TEST_F(GameplayTest, WithTwoPopupsOpenTimeWaitsForTheSecondToHide) {
    StartBattle(1);
    TheUiManager* ui = TheUiManager::Instance;
    ASSERT_NE(ui, nullptr);
    // Goes through the popup manager instead of posting the events directly, because whether time
    // may run again depends on how many popups are still open.
    ui->ShowPopup(POP_UP::setting);
    ui->ShowPopup(POP_UP::note);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // One popup is still open, so both the stopped time and the pause have to outlast this hide.
    ui->HidePopup(POP_UP::note);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(gp->eGameStatus, GS::pause);
    ui->HidePopup(POP_UP::setting);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(gp->eGameStatus, GS::playing);
}

TEST_F(GameplayTest, VictoryAsksForItsPopupAndAShownPopupPausesIt) {
    StartBattle(1);
    int wins = 0;
    const auto won = [&wins] { ++wins; };
    TheEventManager::OnGameWin.Add(&wins, won);
    gp->SetGameStartus(GS::victory);
    // Without this rule a second call would announce the win again and ask for another popup, so
    // the win, the log line and the request are each expected once.
    gp->SetGameStartus(GS::victory);  // the same status again changes nothing
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(LogCount("VICTORY"), 1);
    ASSERT_EQ(BattlePopups::requests.size(), 1u);
    EXPECT_EQ(BattlePopups::requests[0].popup, POP_UP::victory);
    EXPECT_FLOAT_EQ(BattlePopups::requests[0].delay, 1.5f);
    // No frame has run, so the requested popup has not come up by itself; the event stands for the
    // moment it does.
    TheEventManager::PostEvent_OnShowPopup(POP_UP::victory);
    EXPECT_EQ(gp->eGameStatus, GS::pause);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    TheEventManager::OnGameWin.Remove(&wins, won);
}

TEST_F(GameplayTest, AWonBattleIsNotLostByAShotStillInFlight) {
    StartBattle(1);
    gp->SetGameStartus(GS::victory);
    TheEventManager::PostEvent_OnShowPopup(POP_UP::victory);  // status now pause
    // The status no longer reads `victory` at this point, so refusing the defeat can't rest on the
    // current status alone: the controller has to remember that the battle was won.
    gp->SetGameStartus(GS::gameover);
    EXPECT_EQ(gp->eGameStatus, GS::pause);
    EXPECT_EQ(LogCount("GAME OVER"), 0);
    for (const auto& r : BattlePopups::requests) EXPECT_NE(r.popup, POP_UP::gameover);
}

TEST_F(GameplayTest, DefeatAsksForTheGameOverPopupAfterOneSecond) {
    StartBattle(1);
    gp->SetGameStartus(GS::gameover);
    EXPECT_EQ(LogCount("GAME OVER"), 1);
    ASSERT_EQ(BattlePopups::requests.size(), 1u);
    EXPECT_EQ(BattlePopups::requests[0].popup, POP_UP::gameover);
    EXPECT_FLOAT_EQ(BattlePopups::requests[0].delay, 1.0f);
}

// The end of a battle brings its popup after a wait in game time; the popup stops the battle.
struct BattleEnd {
    const char* name;
    MainCode_Gameplay::GAME_STATUS status;
    POP_UP popup;
    float delay;  // seconds of game time
};

// gtest calls this to print the parameter; the name reads better in its output than the raw bytes
// of the struct.
void PrintTo(const BattleEnd& c, std::ostream* os) { *os << c.name; }

class BattleEndTest : public GameplayTest, public ::testing::WithParamInterface<BattleEnd> {};

TEST_P(BattleEndTest, ThePopupShowsAfterItsGameTimeDelayAndLeavesTheBattlePaused) {
    const BattleEnd c = GetParam();
    StartBattle(1);
    TheUiManager* ui = TheUiManager::Instance;
    ASSERT_NE(ui, nullptr);
    Time::SetTimeScale(0.5f);  // game time runs at half speed, so the wait takes twice as long
    gp->SetGameStartus(c.status);
    // Seconds() counts frames and not game time. For the victory 2.9 s at half speed make 1.45 s
    // of game time, just short of 1.5; the 0.2 s that follow bring it to 1.55.
    Seconds(2 * c.delay - 0.1f);
    EXPECT_FALSE(ui->isShowing(c.popup));
    EXPECT_EQ(gp->eGameStatus, c.status);
    Seconds(0.2f);
    EXPECT_TRUE(ui->isShowing(c.popup));
    EXPECT_EQ(gp->eGameStatus, GS::pause);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, BattleEndTest,
                         ::testing::Values(BattleEnd{"victory", MainCode_Gameplay::GAME_STATUS::victory, POP_UP::victory, 1.5f},
                                           BattleEnd{"gameover", MainCode_Gameplay::GAME_STATUS::gameover, POP_UP::gameover, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameplayTest, OnlyABossShowsAndHidesTheBossBar) {
    StartBattle(1);
    GameObject* bar = gp->m_BossHpBar.objBarObject;
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_FLOAT_EQ(gp->m_BossHpBar.imaBar->fillAmount, 1.0f);
    GameObject* walkerObj = GameObject::Create("walker");
    Zombie* walker = walkerObj->AddComponent<Zombie>();
    // Both zombies are made by hand with only their data set, because the bar's listeners tell a
    // boss from a walker by that data.
    walker->DATA = defs->GetZombie(ZOMBIE::zombie_1);
    GameObject* bossObj = GameObject::Create("boss");
    Zombie* boss = bossObj->AddComponent<Zombie>();
    boss->DATA = defs->GetZombie(ZOMBIE::boss_mug);
    ASSERT_TRUE(boss->DATA->bIsBoss);
    TheEventManager::ZombieEvent_Born(walker);
    EXPECT_FALSE(bar->activeSelf());
    TheEventManager::ZombieEvent_Born(boss);
    EXPECT_TRUE(bar->activeSelf());
    // The walker's death must not take away the bar of a boss who is still alive.
    TheEventManager::ZombieEvent_Die(walker);
    EXPECT_TRUE(bar->activeSelf());
    TheEventManager::ZombieEvent_Die(boss);
    EXPECT_FALSE(bar->activeSelf());
}

TEST_F(GameplayTest, AWeaponWithoutAmmunitionShowsAnEmptyMagazine) {
    StartBattle(1);
    Frames(20);  // the first weapon is chosen 0.2 s in
    GunData* gun = Soldier::Instance->WEAPON_MANAGER.CURRENT_GUN_DATA;
    ASSERT_NE(gun, nullptr);
    // Changing the record alone doesn't redraw the HUD, so the weapon change is posted afterwards.
    // Choosing a gun with nothing to load must give a fill of 0 and still show its sprites.
    gun->DATA()->iCurrentAmmo = 0;
    TheEventManager::Weapon_OnChangedWeapon(gun);
    EXPECT_EQ(gp->m_WeaponShell.imaBar->fillAmount, 0.0f);
    EXPECT_NE(gp->m_WeaponShell.imaBar->sprite, nullptr);
    EXPECT_EQ(gp->m_WeaponShell.imaShellBlack->sprite, gp->m_WeaponShell.imaBar->sprite);
}

TEST_F(GameplayTest, PanelSwitchShowsOnePanelAtATime) {
    StartBattle(1);
    Text* label = gp->buCallSupport->gameObject->GetComponentInChildren<Text>(true);
    EXPECT_TRUE(gp->PANEL_WEAPON->activeSelf());
    EXPECT_FALSE(gp->PANEL_SUPPORT->activeSelf());
    // One button serves both ways: it brings up the support panel and, pressed again, the weapon
    // panel. The label tells which of the two is showing.
    gp->SetButtonUI(gp->buCallSupport);
    EXPECT_TRUE(gp->PANEL_SUPPORT->activeSelf());
    EXPECT_FALSE(gp->PANEL_WEAPON->activeSelf());
    EXPECT_EQ(label->text, "2/2");
    gp->SetButtonUI(gp->buCallSupport);
    EXPECT_TRUE(gp->PANEL_WEAPON->activeSelf());
    EXPECT_EQ(label->text, "1/2");
}

TEST_F(GameplayTest, EveryStripButtonLiesLeftOfTheFiringLine) {
    StartBattle(1);
    Frames(20);  // the weapon slots have taken their weapons
    Camera* cam = Camera::main();
    int checked = 0;
    // Only one panel shows at a time, so the check runs once for each.
    const auto check = [&] {
        std::vector<Button*> buttons;
        GameObject::Find("CanvasHud")->GetComponentsInChildren<Button>(buttons, false);
        for (Button* b : buttons) {
            const Rect r = b->gameObject->GetComponent<UiRect>()->ScreenRect();
            // The middle of the button's right edge, taken from the screen into the world, where
            // it must lie left of x = -6. Otherwise a press on the button could cover ground the
            // player aims at.
            const Vec2 rightEdge = cam->ScreenToWorldPoint({r.x + r.w, r.y + r.h * 0.5f});
            EXPECT_LT(rightEdge.x, -6.0f) << b->gameObject->name;
            ++checked;
        }
    };
    check();  // weapon panel
    gp->SetButtonUI(gp->buCallSupport);
    check();  // support panel
    // The least number of buttons expected over both passes, 11 in all. Without it a search that
    // found no buttons would pass unnoticed.
    EXPECT_GE(checked, 2 * 3 + 1 + 4);
}

TEST_F(GameplayTest, TheDefenseBarStartsFullWithItsPoints) {
    StartBattle(1);
    Frames(2);
    EXPECT_FLOAT_EQ(gp->imaHpBar->fillAmount, 1.0f);
    // The total is cut to a whole number, as the HUD text shows no decimals. It must be above 0,
    // because an empty line would read "0/0" and match the text as well.
    const int total = static_cast<int>(Soldier::Instance->DEFENSE_MANAGER.fTotalDefense);
    EXPECT_GT(total, 0);
    EXPECT_EQ(gp->txtHp->text, std::to_string(total) + "/" + std::to_string(total));
}

TEST_F(GameplayTest, LeavingTheBattleSavesTheRecordOnce) {
    StartBattle(1);
    int saves = 0;
    // The hook is called for each write of a file, which makes it a counter of saves. It is set
    // only now, so the writes made while starting up are left out.
    Files::writeFaultForTest = [&saves](size_t) {
        ++saves;
        return true;
    };
    Engine::RegisterScene("Elsewhere", [] {});
    // This load waits for the frame to step, unlike LoadSceneImmediately, so the battle is torn
    // down within Frames(1).
    Engine::Get().LoadScene("Elsewhere");
    Frames(1);
    // The hook is static and refers to a local, so it has to be cleared before the test returns.
    Files::writeFaultForTest = nullptr;
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(MainCode_Gameplay::Instance, nullptr);
}

}  // namespace
}  // namespace lb::test

namespace lb::test {
namespace {

// The victory gems read the share of the line still standing from the running battle.
TEST_F(GameplayTest, VictoryGemsReadTheDefenseLineOfTheBattle) {
    StartBattle(1);
    ASSERT_NE(Soldier::Instance, nullptr);
    // factorDefense is a callable that the battle has to supply; the fatal check keeps the next
    // line from calling an empty one.
    ASSERT_TRUE(RewardData::factorDefense);
    EXPECT_FLOAT_EQ(RewardData::factorDefense(), 1.0f);
    DefenseSystems& line = Soldier::Instance->DEFENSE_MANAGER;
    line.HandleZombieAttack(60);
    // Compared with the line itself and not with a number, since the total depends on the player's
    // record. The last check rules out that both simply stayed at 1.
    EXPECT_FLOAT_EQ(RewardData::factorDefense(), line.GetFactorDefense());
    EXPECT_LT(RewardData::factorDefense(), 1.0f);
}

}  // namespace
}  // namespace lb::test
