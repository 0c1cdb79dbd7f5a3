// The driver between the engine and the backend in a battle from the command line: the bot's
// battle hands the pointer back once decided, and the crowded battle of the speed measurements
// holds its crowd and its fire.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/BattleDriver.h"
#include "app/StressBattle.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/Soldier.h"
#include "battle/Zombie.h"
#include "content/Boot.h"
#include "content/Scenes.h"
#include "core/TheEventManager.h"
#include "platform/AudioClip.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "progress/ContentLoader.h"
#include "progress/Definitions.h"
#include "progress/GunData.h"
#include "progress/TheDataManager.h"
#include "progress/TheWeaponManager.h"
#include "support/HeadlessEngine.h"

namespace lb::test {
namespace {

namespace fs = std::filesystem;

// Each test gets its own scratch directory, freshly loaded definitions and a booted set of
// managers. The driver under test is local to the test body, so it wraps this fixture's backend
// and dies before TearDown runs.
class BattleDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenHeadlessEngine(backend);
        AudioClip::InstallLoader();
        // The process id keeps test binaries running at the same time out of each other's
        // directories; the removal below clears what an earlier process with the same id left.
        root = fs::temp_directory_path() / ("lb_driver_" + std::to_string(::getpid()));
        fs::remove_all(root);
        Files::SetPersistentDataPath((root / "data").string());
        Settings::Open((root / "settings.json").string());
        ContentLoader::Result r = ContentLoader::Load(Resources::AssetPath("data"));
        ASSERT_TRUE(r.ok()) << r.error;
        r.definitions->RegisterAll();
        Resources::Register<Definitions>("Config/Definitions", r.definitions);
        SetGameDefinitions(r.definitions);
        RegisterScenes();
        Engine::RegisterScene("DriverStart", [] { BootPersistentManagers(); });
        Random::Seed(7);
        Engine::Get().LoadSceneImmediately("DriverStart");
        Engine::Get().RunFrame();
        // StartBattle dereferences this instance, so a failed boot has to stop the test here.
        ASSERT_NE(TheDataManager::Instance, nullptr);
    }
    void TearDown() override {
        Engine::Get().SetBackend(&backend);  // the test's driver is gone
        // Reset runs while a live backend is still installed; only afterwards is it detached,
        // before the fixture destroys it.
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
        TheEventManager::ClearAll();
        Resources::ClearAll();
        fs::remove_all(root);
    }
    // Level 1 through the driver, which the engine now reads its input from.
    void StartBattle(BattleDriver& driver) {
        Engine::Get().SetBackend(&driver);
        // Levels count from zero here, so 0 is level 1. It is set before the load so that the
        // scene starts with it.
        TheDataManager::Instance->thisPlayerData.iCurrentLevel = 0;
        Engine::Get().LoadScene("Gameplay");
        Engine::Get().RunFrame();
        Engine::Get().RunFrame();
        driver.BattleStarted();
    }

    HeadlessBackend backend{1280, 720};
    fs::path root;
};

TEST_F(BattleDriverTest, OnceTheBotHasWonThePlayersTouchesReachTheVictoryPopups) {
    BattleDriver driver(&backend, true);
    driver.UseBot();
    StartBattle(driver);
    // The cap is 7200 frames, two minutes at 60 a second, so a battle that is never decided fails
    // the assertion below instead of hanging.
    for (int i = 0; i < 60 * 120 && !driver.decided(); ++i) {
        Engine::Get().RunFrame();
        driver.CheckDecision();
    }
    ASSERT_TRUE(driver.decided());
    // A lost battle is decided too, so the win is checked separately.
    ASSERT_TRUE(MainCode_Gameplay::Instance && MainCode_Gameplay::Instance->bWon) << driver.Summary();

    const Vec2 receive{640, 520};
    // The press goes into the inner backend while the engine reads from the driver, so Input sees
    // it only if the driver passes it on. Each change needs a frame before it shows.
    backend.PressPointer(receive);
    Engine::Get().RunFrame();
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_EQ(Input::pointerPosition(), receive);
    backend.ReleasePointer();
    Engine::Get().RunFrame();
    EXPECT_TRUE(Input::pointerUp());
}

TEST_F(BattleDriverTest, TheCrowdedBattleKeepsItsThreeHundredZombiesUnderTheMinigunsFire) {
    StressBattle stress;
    // The record is prepared before StartBattle loads the scene; StartBattle then sets the level
    // itself.
    StressBattle::PrepareRecord(TheDataManager::Instance->thisPlayerData);
    BattleDriver driver(&backend, true);
    driver.UseStress(&stress);
    StartBattle(driver);
    ASSERT_EQ(stress.crowd().size(), static_cast<size_t>(StressBattle::kZombies));
    int landings = 0;
    struct Count {
        int* n;
        // Every landing counts, whatever the weapon; the check on the current gun below ties the
        // count to the minigun.
        void On(WEAPON, Vec2, float, int) { ++*n; }
    } counter{&landings};
    TheEventManager::OnBulletCompleted.Add(&counter, &Count::On);
    for (int i = 0; i < 20 * 60; ++i) Engine::Get().RunFrame();  // long enough for every walker to reach the line
    // The listener is a local, so it must be unsubscribed before it goes out of scope.
    TheEventManager::OnBulletCompleted.Remove(&counter, &Count::On);

    int alive = 0;
    // Active objects are counted because the crowd's size alone would not show a zombie that was
    // switched off.
    for (Zombie* z : stress.crowd()) alive += z->_gameobject->activeSelf();
    EXPECT_EQ(alive, StressBattle::kZombies);
    const GunData* gun = Soldier::Instance->WEAPON_MANAGER.CURRENT_GUN_DATA;
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->ORIGINAL_DATA.eWeapon, WEAPON::m134);
    EXPECT_GT(landings, 100) << "the held touch keeps the minigun firing";
    EXPECT_EQ(MainCode_Gameplay::Instance->eGameStatus, MainCode_Gameplay::GAME_STATUS::playing);
    for (const Zombie* z : stress.crowd()) EXPECT_GE(z->vCurrentPos.x, -2.5f) << "walkers go back before the line";
}

}  // namespace
}  // namespace lb::test
