// Start-up, save and load through the data manager, as a real first scene runs them.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "OpensslCli.h"
#include "ProgressFixture.h"
#include "platform/Calendar.h"

namespace lb::test {
namespace {

using DataManager = ProgressTest;

// The save is read back from disk instead of trusting the manager's memory, so the test pins what
// the two saves of a first start really put in the file.
TEST_F(DataManager, FirstStartWritesTheDefaultRecord) {
    StartGame();
    EXPECT_EQ(Settings::GetInt("firsttime"), 1);
    EXPECT_EQ(dm->PATH_OF_PLAYER_DATA_XML, Files::persistentDataPath() + "/PlayerData.xml");
    EXPECT_TRUE(Log::Contains(dm->PATH_OF_PLAYER_DATA_XML));
    EXPECT_EQ(LogCount("SERIALZER: SAVE DONE!!!!"), 2);  // the missing file, then the binding

    const auto saved = ReadSave();
    ASSERT_TRUE(saved.ok()) << saved.error;
    const ThePlayerData& d = *saved.data;
    EXPECT_EQ(d.iGem, 200);
    EXPECT_EQ(d.iCurrentDay, -1);
    // The parsed record only shows that the list is empty, so the XML text itself is searched for
    // the self-closing form the writer gives an empty list.
    EXPECT_NE(saved.xml->find("<LIST_STAR />"), std::string::npos);
    ASSERT_EQ(d.LIST_WEAPON.size(), defs->LIST_WEAPON.size());
    ASSERT_EQ(d.LIST_DEFENSE.size(), defs->LIST_DEFENSE.size());
    ASSERT_EQ(d.LIST_SUPPORT.size(), defs->LIST_SUPPORT.size());
    for (size_t i = 0; i < d.LIST_WEAPON.size(); ++i) {
        // A stored weapon entry equals its definition's ORIGINAL_DATA except for the rounds in the
        // magazine, which are zero. Clearing that one field in a copy lets the whole entry be
        // compared at once.
        WeData expected = defs->LIST_WEAPON[i]->ORIGINAL_DATA;
        expected.iCurrentAmmoInMagazin = 0;
        EXPECT_EQ(d.LIST_WEAPON[i], expected) << i;
    }
    for (size_t i = 0; i < d.LIST_DEFENSE.size(); ++i) EXPECT_EQ(d.LIST_DEFENSE[i], defs->LIST_DEFENSE[i]->ORIGINAL_DATA);
    for (size_t i = 0; i < d.LIST_SUPPORT.size(); ++i) EXPECT_EQ(d.LIST_SUPPORT[i], defs->LIST_SUPPORT[i]->ORIGINAL_DATA);
    // Upgrade entries are added after the binding's save; they reach the file at the next one.
    EXPECT_TRUE(d.LIST_UPGRADE.empty());
    ASSERT_EQ(dm->thisPlayerData.LIST_UPGRADE.size(), defs->LIST_UPGRADE_IN_GAME.size());

    // Copied before the close, so the file can be checked against what memory held, including the
    // upgrade entries that the earlier save had missed.
    const ThePlayerData inMemory = dm->thisPlayerData;
    StopGame();  // closing the program saves
    const auto closed = ReadSave();
    ASSERT_TRUE(closed.ok()) << closed.error;
    EXPECT_EQ(*closed.data, inMemory);
}

TEST_F(DataManager, OpensslTurnsTheFirstStartFileIntoTheDefaultRecordXml) {
    if (!HaveOpensslCli()) GTEST_SKIP() << "openssl command line not installed";
    StartGame();
    StopGame();
    const std::string plain = (root / "plain.xml").string();
    // With true the helper decrypts the save into plain.xml, with false it encrypts. Using the
    // openssl program checks the file format independently of the game's own decoder.
    ASSERT_TRUE(OpensslEnc(true, defs->GAME_CONFIG->KEY_FOR_ENCRYPTION, SavePath(), plain));
    const std::string xml = FileText(plain);
    const auto read = PlayerDataXml::Read(xml);
    ASSERT_TRUE(read.data) << read.error;
    // Reading and writing again must give the same bytes, so a change in element order, spacing or
    // header fails here even if the values still parse.
    EXPECT_EQ(xml, PlayerDataXml::Write(*read.data));  // exactly our layout
    EXPECT_EQ(read.data->iGem, 200);
    EXPECT_EQ(read.data->LIST_UPGRADE.size(), defs->LIST_UPGRADE_IN_GAME.size());
}

TEST_F(DataManager, KeyTextComesFromTheGameConfiguration) {
    StartGame();
    EXPECT_EQ(TheEncryptionManager::KEY_FOR_ENCRYPTION, defs->GAME_CONFIG->KEY_FOR_ENCRYPTION);
    // The literal pins the text itself, since the check above would still pass if the
    // configuration changed. A save encoded under another key text counts as unreadable, as the
    // other_key case below shows.
    EXPECT_EQ(TheEncryptionManager::KEY_FOR_ENCRYPTION, "brizentolmaks56788765");
}

TEST_F(DataManager, SaveThenLoadGivesTheSameRecordAndBindsToIt) {
    StartGame();
    ThePlayerData& d = dm->thisPlayerData;
    d.SetStar(0, 3);
    d.SetStar(1, 1);
    d.iGem = 1234;
    d.CURRENT_DIFFICUFT = DIFFICUFT::nightmare;
    d.iCurrentLevel = 1;
    // DATA() points into the player record itself, so these edits made through the definitions are
    // part of what SaveDataPlayer writes.
    wm->GetWeapon(WEAPON::m16)->DATA()->bUnlocked = true;
    wm->GetWeapon(WEAPON::m16)->DATA()->iCurrentAmmo = 77;
    wm->GetSupport(SUPPORT::poison)->DATA()->iCurrentValue = 9;
    um->GetUpgrade(KIND_OF_UPGRADE::weapon_damage5)->Upgrade();
    ASSERT_TRUE(dm->SaveDataPlayer());
    // A real copy is needed: d is a reference to the manager's record and could not serve as the
    // old value after the restart.
    const ThePlayerData before = d;

    RestartGame();
    EXPECT_TRUE(Log::Contains("SERIALZER: GET PLAYER DATA DONE!"));
    EXPECT_EQ(dm->thisPlayerData, before);  // entries and list order included
    // This compares addresses, not values. A definition holding an equal copy would pass a value
    // check, yet its later changes would be missing from the saves.
    EXPECT_EQ(wm->GetWeapon(WEAPON::m16)->DATA(), dm->thisPlayerData.GetWeapon(WEAPON::m16));
    EXPECT_EQ(wm->GetWeapon(WEAPON::m16)->DATA()->iCurrentAmmo, 77);
    EXPECT_TRUE(um->GetUpgrade(KIND_OF_UPGRADE::weapon_damage5)->bEQUIPED());
}

TEST_F(DataManager, SettingsWipedKeepsTheOldFileAsideAndStartsFresh) {
    StartGame();
    dm->thisPlayerData.iGem = 5000;
    dm->thisPlayerData.SetStar(0, 2);
    StopGame();
    const std::string progress = FileText(SavePath());

    // Wiping the settings also removes "firsttime", so the next start takes itself for a first
    // one. The flush puts the wipe on disk before the restart.
    Settings::DeleteAll();
    Settings::Flush();
    RestartGame();
    // Comparing with == inside EXPECT_TRUE keeps the encrypted bytes out of the failure message.
    EXPECT_TRUE(FileText(SavePath() + ".previous") == progress);
    EXPECT_EQ(dm->thisPlayerData.iGem, 200);
    EXPECT_EQ(ReadSave().data->iGem, 200);
    EXPECT_TRUE(Log::Contains("OLD FILE KEPT AS"));

    // A second loss keeps both older files.
    StopGame();
    const std::string second = FileText(SavePath());
    Settings::DeleteAll();
    Settings::Flush();
    RestartGame();
    // The newest file gets the plain suffix and older ones move to a number: the first loss left
    // progress at .previous, and the second moves it to .previous.1 so that second can take its
    // place.
    EXPECT_TRUE(FileText(SavePath() + ".previous.1") == progress);
    EXPECT_TRUE(FileText(SavePath() + ".previous") == second);
}

// The parameter is only a name for a kind of damage; the test body turns it into file bytes. A new
// kind needs both a branch there and an entry in the Values list, or the file is written empty.
class DataManagerUnreadable : public ProgressTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DataManagerUnreadable, FileIsKeptAsideAndTheDefaultsBind) {
    // With "firsttime" set, the start tries to load the file. Without it, the file would be set
    // aside as .previous, unread, and the .unreadable path would not be tested.
    Settings::SetInt("firsttime", 1);
    Settings::Flush();
    const std::string kind = GetParam();
    std::string bytes;
    if (kind == "garbage") {
        bytes = "\x01\x02 not a save file \xff";
    } else if (kind == "plain_xml") {  // what the old two-step save left when stopped midway
        bytes = PlayerDataXml::Write(ThePlayerData());
    } else if (kind == "truncated") {
        // No game has started yet, so the key text that encoding needs is set by hand.
        TheEncryptionManager::KEY_FOR_ENCRYPTION = defs->GAME_CONFIG->KEY_FOR_ENCRYPTION;
        bytes = SaveFile::Encode(ThePlayerData())->substr(0, 40);
    } else if (kind == "bad_member") {
        TheEncryptionManager::KEY_FOR_ENCRYPTION = defs->GAME_CONFIG->KEY_FOR_ENCRYPTION;
        // This file decrypts and is well-formed XML, but names a weapon that does not exist. Its
        // 9000 gems show that a bad file is refused whole: the record below must have 200, not a
        // half-read 9000.
        bytes = *SaveFile::EncodeXml("<ThePlayerData><iGem>9000</iGem><LIST_WEAPON><WeData><eWeapon>railgun"
                                     "</eWeapon></WeData></LIST_WEAPON></ThePlayerData>");
    } else if (kind == "oversized") {  // no save is a megabyte long
        // The size is 1,048,577 bytes, one more than 2 to the power of 20, so it sits just past
        // the limit.
        bytes = std::string((1 << 20) + 1, 'A');
    } else if (kind == "other_key") {
        TheEncryptionManager::KEY_FOR_ENCRYPTION = "a different key text";
        bytes = *SaveFile::Encode(ThePlayerData());
    }
    // Cleared so that StartGame has to take the key from the game configuration and cannot run on
    // one left by the branches above.
    TheEncryptionManager::KEY_FOR_ENCRYPTION.clear();
    ASSERT_TRUE(Files::WriteAll(SavePath(), bytes));

    StartGame();
    EXPECT_TRUE(FileText(SavePath() + ".unreadable") == bytes);
    int lines = 0;
    for (const auto& l : Log::lines()) lines += l.find("UNREADABLE FILE") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(dm->thisPlayerData.iGem, 200);
    EXPECT_EQ(dm->thisPlayerData.LIST_WEAPON.size(), defs->LIST_WEAPON.size());  // steps 4-6 ran
    EXPECT_NE(wm->GetWeapon(WEAPON::shotgun)->DATA(), nullptr);
    EXPECT_FALSE(wm->LIST_EQUIPED_WEAPON.empty());
    const auto saved = ReadSave();
    ASSERT_TRUE(saved.ok()) << saved.error;
    EXPECT_EQ(saved.data->iGem, 200);

    // Another unreadable file later keeps the earlier one under a numbered name.
    StopGame();
    // Written after StopGame because closing saves the record, which would overwrite the bad file.
    ASSERT_TRUE(Files::WriteAll(SavePath(), "second bad file"));
    RestartGame();
    EXPECT_TRUE(FileText(SavePath() + ".unreadable.1") == bytes);
    EXPECT_EQ(FileText(SavePath() + ".unreadable"), "second bad file");
}

INSTANTIATE_TEST_SUITE_P(DataManager, DataManagerUnreadable,
                         ::testing::Values("garbage", "plain_xml", "truncated", "bad_member", "oversized", "other_key"));

TEST_F(DataManager, HandWrittenFileMadeWithOpensslLoadsAtStartUp) {
    if (!HaveOpensslCli()) GTEST_SKIP() << "openssl command line not installed";
    Settings::SetInt("firsttime", 1);
    const std::string xml = (root / "hand.xml").string();
    ASSERT_TRUE(Files::WriteAll(xml,
                                "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                "<ThePlayerData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
                                "  <iGem>31337</iGem>\n  <CURRENT_DIFFICUFT>normal</CURRENT_DIFFICUFT>\n"
                                "  <LIST_STAR><int>3</int><int>1</int></LIST_STAR>\n"
                                "  <LIST_WEAPON><WeData><eWeapon>ak47</eWeapon><eLevel>level_6</eLevel>"
                                "<bUnlocked>true</bUnlocked><iCurrentAmmo>55</iCurrentAmmo></WeData></LIST_WEAPON>\n"
                                "  <FavouriteZombie>dog</FavouriteZombie>\n"
                                "</ThePlayerData>\n"));
    // Encrypting with the command line tool shows that a save made outside the game loads too. The
    // unknown FavouriteZombie element in it must be skipped without making the file unreadable.
    ASSERT_TRUE(OpensslEnc(false, defs->GAME_CONFIG->KEY_FOR_ENCRYPTION, xml, SavePath()));
    StartGame();
    const ThePlayerData& d = dm->thisPlayerData;
    EXPECT_EQ(d.iGem, 31337);
    EXPECT_EQ(d.CURRENT_DIFFICUFT, DIFFICUFT::normal);
    // The two stored levels have 3 and 1 stars, which add up to 4.
    EXPECT_EQ(d.GetTotalStar(), 4);
    EXPECT_EQ(d.iCurrentDay, -1);  // missing element: construction value
    // The stored weapon keeps its values and comes first; the others are appended after it.
    ASSERT_EQ(d.LIST_WEAPON.size(), defs->LIST_WEAPON.size());
    EXPECT_EQ(d.LIST_WEAPON[0].eWeapon, WEAPON::ak47);
    EXPECT_EQ(d.LIST_WEAPON[0].eLevel, ITEM_LEVEL::level_6);
    EXPECT_EQ(wm->GetWeapon(WEAPON::ak47)->DATA()->iCurrentAmmo, 55);
    EXPECT_EQ(dm->CalculateStar(), 2);
}

TEST_F(DataManager, WithoutAKeyTheFileIsLeftAlone) {
    StartGame();
    StopGame();
    const std::string progress = FileText(SavePath());
    Resources::ClearAll();  // no game configuration, so no key text
    // The key text is static and outlives StopGame, so removing the configuration alone would
    // leave the old key in use.
    TheEncryptionManager::KEY_FOR_ENCRYPTION.clear();
    StartGame();
    EXPECT_TRUE(dm->PATH_OF_PLAYER_DATA_XML.empty());
    EXPECT_FALSE(dm->SaveDataPlayer());
    StopGame();
    EXPECT_TRUE(FileText(SavePath()) == progress);
    EXPECT_FALSE(Files::Exists(SavePath() + ".unreadable"));
}

TEST_F(DataManager, FailedWriteKeepsThePreviousSave) {
    StartGame();
    dm->thisPlayerData.iGem = 999;
    ASSERT_TRUE(dm->SaveDataPlayer());
    const std::string good = FileText(SavePath());
    // A hook that returns false makes the write fail, as a full disk would. It is static too and
    // has to be reset before anything else is saved.
    Files::writeFaultForTest = [](size_t) { return false; };
    dm->thisPlayerData.iGem = 1;
    EXPECT_FALSE(dm->SaveDataPlayer());
    EXPECT_TRUE(Log::Contains("SERIALZER: SAVE FAILED"));
    Files::writeFaultForTest = nullptr;
    EXPECT_TRUE(FileText(SavePath()) == good);
}

TEST_F(DataManager, KillingTheProcessDuringSavesNeverLeavesABadFile) {
    StartGame();
    // The fixed seed repeats the same series of delays in each run, though the exact moment of
    // each kill still depends on the scheduler.
    std::mt19937 rng(12345);
    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        // This must stop the test before the kill below: a failed fork returns -1, and kill with
        // -1 signals every process the user may signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {  // saves until killed
                dm->thisPlayerData.iGem = i;
                // The star list runs from 0 to 44 entries, so successive saves differ in length
                // and a mix of two of them would not decode.
                dm->thisPlayerData.LIST_STAR.assign(size_t(i % 45), 3);
                dm->SaveDataPlayer();
            }
        }
        // The wait is between 0 and 20 milliseconds, so a kill may land before, during or between
        // saves. Even with no save from the child, the parent's file from StartGame is there to
        // read.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(rng)));
        ::kill(child, SIGKILL);
        // Sending the signal does not wait for the child to end. Reaping it first makes sure that
        // nobody is still writing when the file is read.
        int status = 0;
        ::waitpid(child, &status, 0);
        const auto saved = ReadSave();
        ASSERT_TRUE(saved.ok()) << "round " << round << ": " << saved.error;
    }
    // Temporary files of interrupted writes are cleared at the next start.
    RestartGame();
    for (const auto& e : fs::directory_iterator(root / "data"))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

TEST_F(DataManager, ResetGameWipesEverythingAndStartsOverAtTheMenu) {
    int tutorialsBuilt = 0;
    Resources::RegisterTemplate("Templates/TutorialSystem", [&](GameObject&) { ++tutorialsBuilt; });
    // An empty scene is enough, as the reset only needs a registered target to load.
    Engine::RegisterScene("Menu", [] {});
    StartGame();
    EXPECT_EQ(tutorialsBuilt, 1);
    GameObject* firstTutorial = GameObject::Find("Templates/TutorialSystem");
    ASSERT_NE(firstTutorial, nullptr);
    EXPECT_EQ(firstTutorial->transform.localPosition.z, -2.0f);

    dm->thisPlayerData.SetStar(0, 3);
    dm->thisPlayerData.iGem = 4000;
    wm->GetWeapon(WEAPON::bazoka)->DATA()->bUnlocked = true;
    Settings::SetString("Sound", "off");
    dm->SaveDataPlayer();

    dm->ResetGame();
    // The player's own settings go with the wipe, while "firsttime" is back at 1 because the reset
    // runs a first start again.
    EXPECT_FALSE(Settings::HasKey("Sound"));
    EXPECT_EQ(Settings::GetInt("firsttime"), 1);
    EXPECT_FALSE(Files::Exists(SavePath() + ".previous"));  // the player asked: deleted, not kept
    const auto saved = ReadSave();
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.data->iGem, 200);
    EXPECT_TRUE(saved.data->LIST_STAR.empty());
    EXPECT_FALSE(wm->GetWeapon(WEAPON::bazoka)->DATA()->bUnlocked);  // bound to the new record
    EXPECT_EQ(wm->GetWeapon(WEAPON::bazoka)->DATA(), dm->thisPlayerData.GetWeapon(WEAPON::bazoka));
    EXPECT_EQ(tutorialsBuilt, 2);
    EXPECT_EQ(Engine::Get().pendingScene(), "Menu");
    // ResetGame only leaves the scene pending; the load happens in the next frame, so the scene
    // name and the surviving objects can be checked only after it.
    Engine::Get().RunFrame();
    EXPECT_EQ(Engine::Get().sceneName(), "Menu");
    int tutorials = 0;
    for (const auto& o : Engine::Get().objects()) tutorials += o->name == "Templates/TutorialSystem";
    EXPECT_EQ(tutorials, 1);  // the old one went, the new one stays across the scene load
    EXPECT_NE(TheDataManager::Instance, nullptr);
}

TEST_F(DataManager, ResetGoesThroughTheSceneHookWhenSet) {
    std::vector<SCENE> loads;
    TheDataManager::loadSceneHook = [&](SCENE s) { loads.push_back(s); };
    StartGame();
    dm->ResetGame();
    EXPECT_EQ(loads, std::vector<SCENE>{SCENE::Menu});
}

TEST_F(DataManager, TutorialOnlyForAPlayerWithoutStars) {
    StartGame();  // no template registered: the step is skipped
    EXPECT_EQ(GameObject::Find("Templates/TutorialSystem"), nullptr);
    dm->thisPlayerData.SetStar(0, 1);
    int built = 0;
    // The template is registered through the callback given to RestartGame, so it is in place when
    // the manager decides. With one star saved, the count must stay 0.
    RestartGame([&] { Resources::RegisterTemplate("Templates/TutorialSystem", [&](GameObject&) { ++built; }); });
    EXPECT_EQ(dm->thisPlayerData.GetTotalStar(), 1);
    EXPECT_EQ(built, 0);
    dm->thisPlayerData.LIST_STAR = {0};  // a level entry without a star still counts as none
    RestartGame([&] { Resources::RegisterTemplate("Templates/TutorialSystem", [&](GameObject&) { ++built; }); });
    EXPECT_EQ(built, 1);
}

TEST_F(DataManager, LaterInstanceNeitherLoadsNorSaves) {
    StartGame();
    TheDataManager* first = dm;
    TheDataManager* second = nullptr;
    {
        Engine::BuildScope scope;
        second = GameObject::Create("Another")->AddComponent<TheDataManager>();
    }
    // Counted before the frame runs, so a save by the second manager during its start or removal
    // would raise the number.
    const int saves = LogCount("SERIALZER: SAVE DONE!!!!");
    Engine::Get().RunFrame();
    EXPECT_EQ(TheDataManager::Instance, first);
    EXPECT_EQ(GameObject::Find("Another"), nullptr);
    EXPECT_EQ(LogCount("SERIALZER: SAVE DONE!!!!"), saves);
    (void)second;
}

TEST_F(DataManager, StarsAndLookups) {
    StartGame();
    // The last row casts a bare 3 to reach the answer for an unknown difficulty, which is -1.
    const std::pair<DIFFICUFT, int> stars[] = {
        {DIFFICUFT::easy, 1}, {DIFFICUFT::normal, 2}, {DIFFICUFT::nightmare, 3}, {static_cast<DIFFICUFT>(3), -1}};
    for (const auto& [difficulty, star] : stars) {
        dm->thisPlayerData.CURRENT_DIFFICUFT = difficulty;
        EXPECT_EQ(dm->CalculateStar(), star);
    }
    ASSERT_NE(dm->GAME_INFO(), nullptr);
    EXPECT_EQ(dm->GAME_INFO()->ePlatform, PLATFROM::android);
    EXPECT_EQ(dm->GetInfoGame(PLATFROM::ios)->ePlatform, PLATFROM::ios);
    EXPECT_EQ(dm->GetReward(REWARD::unlock_gun_m16)->eReward, REWARD::unlock_gun_m16);
    EXPECT_EQ(dm->GetIAPConfigFile(KIND_OF_IAP::pack_3)->eKindOfIap, KIND_OF_IAP::pack_3);
    // Removing the entry makes the lookup fail, and a reward that is not in the list gives a null
    // pointer that callers must check.
    std::erase_if(dm->LIST_REWARD, [](const auto& r) { return r->eReward == REWARD::unlock_gun_m16; });
    EXPECT_EQ(dm->GetReward(REWARD::unlock_gun_m16), nullptr);
}

TEST_F(DataManager, CheckInGoesOnPastTheRewardList) {
    // A fixed date keeps the check-in from depending on the day the test runs.
    Calendar::SetOverride(Date{2026, 6, 1});
    StartGame();
    const int past = static_cast<int>(dm->LIST_REWARD.size()) + 1;
    dm->thisPlayerData.iCurrentDay = past;
    // The call is more than a question: when it answers true it has also moved iCurrentDay on by
    // one. Here the day goes from list size plus 1 to list size plus 2, with no wrap or cap.
    EXPECT_TRUE(dm->thisPlayerData.IsReadyToGetCheckIn());
    EXPECT_EQ(dm->thisPlayerData.iCurrentDay, past + 1);
    Calendar::SetOverride(std::nullopt);
}

TEST_F(DataManager, ReplacingTheRecordBindsTheDefinitionsToIt) {
    StartGame();
    ThePlayerData other;
    other.iGem = 64;
    other.LIST_WEAPON.push_back({WEAPON::m134, ITEM_LEVEL::level_4, true, true, 500, 0, false});
    dm->THE_DATA_PLAYER(other);
    EXPECT_EQ(dm->THE_DATA_PLAYER().iGem, 64);
    // The definition must point into the manager's own list, not into other. Appending the missing
    // weapons can move a vector's elements, so pointers into it hold only if they are taken once
    // the list is complete.
    EXPECT_EQ(wm->GetWeapon(WEAPON::m134)->DATA(), &dm->thisPlayerData.LIST_WEAPON[0]);
    EXPECT_EQ(wm->GetWeapon(WEAPON::m134)->DATA()->eLevel, ITEM_LEVEL::level_4);
    EXPECT_EQ(dm->thisPlayerData.LIST_WEAPON.size(), defs->LIST_WEAPON.size());
    EXPECT_EQ(ReadSave().data->iGem, 64);  // the binding saves
}

}  // namespace
}  // namespace lb::test
