/*
 * Starts the whole game on the headless engine and checks what the boot sets up and what outlives
 * it: managers across scene loads, the scene name the UI keeps, the saved record, and popups or
 * managers registered from outside. StartOn boots into a scene, and LoadAndSettle or Frames then
 * carries the game on. What a second start in the same test sees comes from the files the first
 * one left. Builders must be registered before StartOn, since the boot is what runs them.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "content/PopupCanvas.h"
#include "content/Popups.h"
#include "framework/MusicManager.h"
#include "framework/TheSoundManager.h"
#include "platform/Files.h"
#include "progress/SaveFile.h"
#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"

namespace lb::test {
namespace {

// Names of the game objects that carry the managers. The loop below looks them up by name, so a
// manager missing from this list goes unchecked.
const std::vector<std::string> kManagers = {"TheDataManager", "TheWeaponManager", "TheUpgradeManager",
                                            "TheUiManager",   "TheSoundManager",  "MusicManager"};

TEST_F(UiTest, EveryManagerExistsOnceAndOutlivesTheScenes) {
    StartOn(SCENE::Menu);
    // Kept to compare after the loads: a manager destroyed and built again would still give a
    // count of one, but at another address.
    TheDataManager* dm = TheDataManager::Instance;
    TheWeaponManager* wm = TheWeaponManager::Instance;
    TheSoundManager* sm = TheSoundManager::Instance;
    MusicManager* mm = MusicManager::Instance;
    ASSERT_NE(dm, nullptr);
    ASSERT_NE(wm, nullptr);
    ASSERT_NE(TheUpgradeManager::Instance, nullptr);
    ASSERT_NE(sm, nullptr);
    ASSERT_NE(mm, nullptr);
    // The record was loaded and the definitions bound at the first frame.
    EXPECT_FALSE(wm->LIST_EQUIPED_WEAPON.empty());

    // Ends on the scene it began with, so going back to the first scene must not build a second
    // set of managers.
    for (const SCENE s : {SCENE::LevelSelection, SCENE::Weapon, SCENE::Gameplay, SCENE::Menu}) LoadAndSettle(s);
    for (const std::string& name : kManagers) {
        EXPECT_EQ(CountNamed(name), 1) << name;
        ASSERT_NE(GameObject::Find(name), nullptr) << name;
        EXPECT_TRUE(GameObject::Find(name)->persistent()) << name;
    }
    EXPECT_EQ(TheDataManager::Instance, dm);
    EXPECT_EQ(TheWeaponManager::Instance, wm);
    EXPECT_EQ(TheUiManager::Instance, ui);
    EXPECT_EQ(TheSoundManager::Instance, sm);
    EXPECT_EQ(MusicManager::Instance, mm);
    // Only the first start played a track: the music goes on across the loads.
    EXPECT_EQ(audio.Of(RecordingAudioDevice::Entry::Kind::MusicStart).size(), 1u);
}

TEST_F(UiTest, AGameOpenedStraightOnTheBattleAllowsTheBattlePopups) {
    StartOn(SCENE::Gameplay);
    EXPECT_EQ(ui->CURRENT_SCENE, SCENE::Gameplay);
    ui->ShowPopup(POP_UP::pause);
    EXPECT_TRUE(ui->isShowing(POP_UP::pause));
    // And an engine load (as the command line does) keeps the scene name right too.
    Engine::Get().LoadScene("Menu");
    Frames(1);
    EXPECT_EQ(ui->CURRENT_SCENE, SCENE::Menu);
}

TEST_F(UiTest, AGameResetGoesBackToTheMenuThroughTheFade) {
    StartOn(SCENE::Weapon);
    TheDataManager::Instance->ResetGame();
    EXPECT_TRUE(ui->bLoadingScene);
    // The UI names the target scene as soon as the fade begins, while the engine's own scene name
    // is checked only after 120 frames, two seconds at the headless step.
    EXPECT_EQ(ui->CURRENT_SCENE, SCENE::Menu);
    Frames(120);
    EXPECT_EQ(Engine::Get().sceneName(), "Menu");
    EXPECT_EQ(sceneEvents, 1);
}

TEST_F(UiTest, ClosingTheGameSavesTheRecord) {
    StartOn(SCENE::Menu);
    // Changed in memory only, with no call to save, so the value can reach the disk only through
    // the shutdown below.
    TheDataManager::Instance->THE_DATA_PLAYER().iGem = 4321;
    StopGame();  // what closing the window does
    const std::string save = Files::persistentDataPath() + SaveFile::kFileName;
    ASSERT_TRUE(Files::Exists(save));

    ReopenSettings();
    SetGameDefinitions(Shipped());
    StartOn(SCENE::Menu);
    EXPECT_EQ(TheDataManager::Instance->THE_DATA_PLAYER().iGem, 4321);
}

TEST_F(UiTest, RegisteredPopupsAndManagersAreBuiltIntoTheBoot) {
    std::vector<std::string> built;
    RegisterPopupBuilder(POP_UP::note, [&built](GameObject& slot) {
        built.push_back(slot.name);
        GameObject::Create("NoteText", &slot.transform);
    });
    RegisterPersistentManager("TheTestManager", [&built] {
        built.push_back("TheTestManager");
        GameObject::Create("TheTestManager");
    });
    StartOn(SCENE::Menu);
    LoadAndSettle(SCENE::Weapon);
    // Each builder ran once, the popup's before the manager's, and the later load of the Weapon
    // scene ran neither again.
    EXPECT_EQ(built, (std::vector<std::string>{"Note", "TheTestManager"}));
    EXPECT_NE(Slot(POP_UP::note)->transform.Find("NoteText"), nullptr);
    ASSERT_NE(GameObject::Find("TheTestManager"), nullptr);
    EXPECT_TRUE(GameObject::Find("TheTestManager")->persistent());
    // The registrations outlive this test, and both builders hold a reference to the local vector.
    // Empty functions replace them, so a later boot does not call into a vector that is gone.
    RegisterPopupBuilder(POP_UP::note, {});
    RegisterPersistentManager("TheTestManager", {});
}

}  // namespace
}  // namespace lb::test
