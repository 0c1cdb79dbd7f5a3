// Nothing a start does loses a save: damaged settings, a save set aside and brought back, saves
// that fail, and battles that play on a copy of the record.
#include <fstream>

#include "ProgressFixture.h"

namespace lb::test {
namespace {

class DataManagerSafety : public ProgressTest {
protected:
    // A first start, then progress worth keeping, saved as the program closes.
    void PlayAWhile() {
        StartGame();
        Settings::SetString("Sound", "off");
        Settings::Flush();
        dm->thisPlayerData.iGem = 5000;
        dm->thisPlayerData.SetStar(0, 3);
        StopGame();
    }
    std::string SettingsPath() const { return (root / "settings.json").string(); }
    int SettingsLines() const {
        int n = 0;
        for (const auto& l : Log::lines()) n += l.rfind("SETTINGS: ", 0) == 0;
        return n;
    }
};

// A settings file as a crash, a full disk or a hand edit leaves it.
struct Damage {
    const char* name;
    std::function<void(const fs::path& file)> apply;
    bool soundKept;  // the "Sound" setting could still be read
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

Damage Text(const char* name, std::string text, bool soundKept) {
    return {name, [text](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc) << text; }, soundKept};
}

class DamagedSettings : public DataManagerSafety, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSettings, AreRebuiltAndTheSaveIsKept) {
    PlayAWhile();
    const std::string progress = FileText(SavePath());
    GetParam().apply(SettingsPath());
    RestartGame();
    EXPECT_EQ(dm->thisPlayerData.iGem, 5000);
    EXPECT_EQ(dm->thisPlayerData.GetStar(0), 3);
    EXPECT_FALSE(Files::Exists(SavePath() + ".previous"));
    EXPECT_FALSE(dm->setAside().has_value());
    EXPECT_EQ(SettingsLines(), 1);  // said once, in the log
    EXPECT_EQ(Settings::GetInt("firsttime"), 1);
    EXPECT_EQ(Settings::GetString("Sound"), GetParam().soundKept ? "off" : "");

    // Rebuilt: the next start reads the settings whole and says nothing.
    Log::ClearMemory();
    RestartGame();
    EXPECT_EQ(dm->thisPlayerData.iGem, 5000);
    EXPECT_EQ(Settings::openState(), Settings::OpenState::read);
    EXPECT_EQ(SettingsLines(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettings,
    ::testing::Values(Text("empty", "", false), Text("truncated", R"({"Sound": "off", "firsttime)", true),
                      Text("not_json", "Sound=off firsttime=1", false),
                      Text("bad_utf8", "{\"Sound\": \"off\", \"firsttime\": \"\xc3\x28\"}", true),
                      Text("firsttime_zero", R"({"Sound": "off", "firsttime": 0})", true),
                      Text("firsttime_text", R"({"Sound": "off", "firsttime": "1"})", true),
                      Text("firsttime_fraction", R"({"Sound": "off", "firsttime": 1.5})", true),
                      Text("firsttime_true", R"({"Sound": "off", "firsttime": true})", true),
                      Text("firsttime_null", R"({"Sound": "off", "firsttime": null})", true),
                      Text("no_firsttime", R"({"Sound": "off", "Music": 3} trailing)", true),
                      Damage{"link_to_zero",
                             [](const fs::path& f) {
                                 fs::remove(f);
                                 fs::create_symlink("/dev/zero", f);
                             },
                             false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataManagerSafety, SettingsThatAreAFolderNeverMoveTheSave) {
    PlayAWhile();
    fs::remove(SettingsPath());
    fs::create_directory(SettingsPath());
    for (int start = 0; start < 3; ++start) {
        Log::ClearMemory();
        RestartGame();
        EXPECT_EQ(dm->thisPlayerData.iGem, 5000) << start;
        EXPECT_EQ(SettingsLines(), 1) << start;
        EXPECT_TRUE(Log::Contains("cannot be rewritten")) << start;
    }
    for (const auto& e : fs::directory_iterator(root / "data"))
        EXPECT_EQ(e.path().filename().string().find(".previous"), std::string::npos) << e.path();
}

TEST_F(DataManagerSafety, ALostSettingsFileSetsTheSaveAsideAndItComesBackInItsPlace) {
    PlayAWhile();
    const std::string progress = FileText(SavePath());
    ASSERT_TRUE(Files::WriteAll(SavePath() + ".previous", "an older set-aside file"));
    fs::remove(SettingsPath());  // a genuine first start, as the settings know it
    RestartGame();
    EXPECT_EQ(dm->thisPlayerData.iGem, 200);
    ASSERT_TRUE(dm->setAside().has_value());
    EXPECT_EQ(dm->setAside()->file, SavePath() + ".previous");
    EXPECT_TRUE(dm->setAside()->restorable);
    EXPECT_FALSE(dm->setAside()->unreadable);
    EXPECT_EQ(FileText(SavePath() + ".previous.1"), "an older set-aside file");
    const std::string fresh = FileText(SavePath());

    ASSERT_TRUE(dm->RestoreSetAside());
    EXPECT_EQ(dm->thisPlayerData.iGem, 5000);
    EXPECT_EQ(wm->GetWeapon(WEAPON::shotgun)->DATA(), dm->thisPlayerData.GetWeapon(WEAPON::shotgun));  // bound anew
    EXPECT_FALSE(dm->setAside().has_value());
    EXPECT_EQ(ReadSave().data->iGem, 5000);
    EXPECT_EQ(FileText(SavePath() + ".previous"), fresh);  // the start's record, kept in its place
    EXPECT_EQ(FileText(SavePath() + ".previous.1"), "an older set-aside file");
    EXPECT_FALSE(Files::Exists(SavePath() + ".previous.2"));
    EXPECT_FALSE(dm->RestoreSetAside());  // nothing more to bring back
}

TEST_F(DataManagerSafety, AnUnreadableSaveIsToldButNotOfferedBack) {
    Settings::SetInt("firsttime", 1);
    Settings::Flush();
    ASSERT_TRUE(Files::WriteAll(SavePath(), "garbage"));
    StartGame();
    ASSERT_TRUE(dm->setAside().has_value());
    EXPECT_TRUE(dm->setAside()->unreadable);
    EXPECT_FALSE(dm->setAside()->restorable);
    EXPECT_FALSE(dm->RestoreSetAside());
    EXPECT_EQ(FileText(SavePath() + ".unreadable"), "garbage");
}

TEST_F(DataManagerSafety, AFailedSaveIsToldOnceWithItsReasonUntilASaveSucceeds) {
    std::vector<std::string> told;
    TheDataManager::saveProblemHook = [&told](const std::string& why) { told.push_back(why); };
    StartGame();
    EXPECT_TRUE(dm->saveProblem().empty());
    Files::writeFaultForTest = [](size_t) { return false; };
    EXPECT_FALSE(dm->SaveDataPlayer());
    EXPECT_FALSE(dm->SaveDataPlayer());
    EXPECT_EQ(dm->saveProblem(), "no space left on device");
    EXPECT_EQ(told, std::vector<std::string>{"no space left on device"});
    EXPECT_TRUE(Log::Contains("SERIALZER: SAVE FAILED (no space left on device)"));

    Files::writeFaultForTest = nullptr;
    EXPECT_TRUE(dm->SaveDataPlayer());
    EXPECT_TRUE(dm->saveProblem().empty());
    Files::writeFaultForTest = [](size_t) { return false; };
    dm->SaveDataPlayer();
    EXPECT_EQ(told.size(), 2u);  // a new streak is told again
    TheDataManager::saveProblemHook = nullptr;
}

TEST_F(DataManagerSafety, APracticeChangesNothingAndEndsWithTheRecordAsItWas) {
    PlayAWhile();
    const std::string progress = FileText(SavePath());
    RestartGame();
    const ThePlayerData before = dm->thisPlayerData;
    dm->BeginPractice();
    EXPECT_TRUE(dm->practice());
    dm->thisPlayerData.iGem = 1;
    dm->thisPlayerData.SetStar(7, 3);  // a level never reached would get a star at the wrong place
    wm->GetWeapon(WEAPON::shotgun)->DATA()->iCurrentAmmo = 0;
    EXPECT_FALSE(dm->SaveDataPlayer());
    EXPECT_TRUE(dm->saveProblem().empty());  // not a failure: saves are off on purpose
    EXPECT_EQ(FileText(SavePath()), progress);

    dm->EndPractice();
    EXPECT_FALSE(dm->practice());
    EXPECT_EQ(dm->thisPlayerData, before);
    EXPECT_EQ(wm->GetWeapon(WEAPON::shotgun)->DATA(), dm->thisPlayerData.GetWeapon(WEAPON::shotgun));
    EXPECT_EQ(FileText(SavePath()), progress);  // the binding saved the same record again

    dm->BeginPractice();
    dm->thisPlayerData.iGem = 2;
    StopGame();  // closing during a practice keeps the player's record
    EXPECT_EQ(FileText(SavePath()), progress);
}

TEST_F(DataManagerSafety, AReadOnlyRunWritesMovesAndRemovesNothing) {
    PlayAWhile();
    const std::string progress = FileText(SavePath());
    fs::remove(SettingsPath());  // would be a first start that sets the save aside
    ASSERT_TRUE(Files::WriteAll(SavePath() + ".tmp-Ab12Cd", "another copy of the game saving"));
    TheDataManager::readOnlyRun = true;
    Settings::SetReadOnly(true);
    RestartGame();
    EXPECT_EQ(dm->thisPlayerData.iGem, 5000);  // plays on what the player has
    dm->thisPlayerData.iGem = 3;
    StopGame();
    TheDataManager::readOnlyRun = false;
    Settings::SetReadOnly(false);
    EXPECT_EQ(FileText(SavePath()), progress);
    EXPECT_FALSE(fs::exists(SettingsPath()));
    EXPECT_FALSE(Files::Exists(SavePath() + ".previous"));
    EXPECT_TRUE(Files::Exists(SavePath() + ".tmp-Ab12Cd"));
}

}  // namespace
}  // namespace lb::test
