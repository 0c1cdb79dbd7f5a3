// What a run from the command line may do to the player's files: bot and replayed battles and
// battles of levels not reached leave them as they were, and faults of the options or of a save
// stop or speak in one line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/App.h"
#include "platform/Files.h"
#include "progress/SaveFile.h"
#include "progress/TheEncryptionManager.h"

namespace lb::test {
namespace {

namespace fs = std::filesystem;

class PlayerFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("lb_player_files_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    AppOptions Options() const {
        AppOptions o;
        o.dataDir = (dir / "data").string();
        o.headless = true;
        o.seed = 4;
        return o;
    }
    // Runs the app; answers its exit status, with what it printed on each stream.
    int Run(const AppOptions& o) {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        int rc = 0;
        {
            App app(o);
            rc = app.Run();
        }
        out = ::testing::internal::GetCapturedStdout();
        err = ::testing::internal::GetCapturedStderr();
        return rc;
    }
    // A player two levels in: a save with progress and settings of their own.
    void MakeAPlayer() {
        AppOptions o = Options();
        o.frames = 3;
        ASSERT_EQ(Run(o), 0) << err;
        const std::string save = (dir / "data" / "PlayerData.xml").string();
        SaveFile::Decoded d = SaveFile::Decode(Files::ReadAll(save).value_or(""));
        ASSERT_TRUE(d.ok()) << d.error;  // the key text is still set from that run
        d.data->iGem = 4321;
        d.data->LIST_STAR = {3, 1};
        ASSERT_TRUE(Files::WriteAll(save, *SaveFile::Encode(*d.data)));
        std::ofstream(dir / "data" / "settings.json") << R"({"Music": "off", "Sound": "on", "firsttime": 1})";
    }
    // Every file of the data folder but the logs, byte for byte.
    std::map<std::string, std::string> PlayerFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(dir / "data"))
            if (e.is_regular_file() && e.path().filename().string().rfind("last-barricade.log", 0) != 0)
                files[fs::relative(e.path(), dir / "data").string()] = Files::ReadAll(e.path().string()).value_or("?");
        return files;
    }
    fs::path dir;
    std::string out, err;
};

TEST_F(PlayerFilesTest, BotAndReplayedBattlesLeaveThePlayersFilesAsTheyWere) {
    MakeAPlayer();
    const auto before = PlayerFiles();
    ASSERT_EQ(before.count("PlayerData.xml"), 1u);

    AppOptions bot = Options();
    bot.autoplay = true;
    bot.level = 2;
    bot.record = (dir / "battle.txt").string();
    ASSERT_EQ(Run(bot), 0) << err;
    ASSERT_EQ(out.rfind("result=", 0), 0u) << out;
    EXPECT_EQ(PlayerFiles(), before);

    // A replay's loadout (anything, from anyone) goes on the copy only.
    std::ofstream(dir / "battle.txt", std::ios::app) << "";
    AppOptions replay = Options();
    replay.replay = bot.record;
    ASSERT_EQ(Run(replay), 0) << err;
    EXPECT_EQ(PlayerFiles(), before);

    // Also on a folder the game has never seen: nothing of the player's is made.
    AppOptions fresh = bot;
    fresh.dataDir = (dir / "fresh").string();
    fresh.record.clear();
    ASSERT_EQ(Run(fresh), 0) << err;
    EXPECT_FALSE(fs::exists(dir / "fresh" / "PlayerData.xml"));
    EXPECT_FALSE(fs::exists(dir / "fresh" / "settings.json"));
}

TEST_F(PlayerFilesTest, ALevelTheSaveHasNotReachedIsAPracticeSaidOnce) {
    MakeAPlayer();
    const std::string save = (dir / "data" / "PlayerData.xml").string();
    const std::string before = Files::ReadAll(save).value();
    AppOptions o = Options();
    o.level = 9;  // two levels won: the third is the furthest reached
    o.frames = 30;
    ASSERT_EQ(Run(o), 0) << err;
    EXPECT_EQ(err, "last-barricade: level 9 is not reached on this save yet: a practice battle, whatever it wins or "
                   "spends is not kept\n");
    EXPECT_TRUE(Files::ReadAll(save) == before);  // the record as it was, level and difficulty included

    o.level = 3;
    ASSERT_EQ(Run(o), 0) << err;
    EXPECT_EQ(err, "");  // the player's own battle
}

TEST_F(PlayerFilesTest, ALevelOutsideTheGameIsRefusedBeforeAnythingStarts) {
    AppOptions o = Options();
    o.level = 46;
    o.autoplay = true;
    EXPECT_EQ(Run(o), 2);
    EXPECT_EQ(err, "last-barricade: --level: 46 is not a level of this game; levels go from 1 to 45\n");
    EXPECT_EQ(out, "");

    std::ofstream(dir / "far.txt") << "last-barricade replay 1\nlevel 99\ninput\n";
    AppOptions r = Options();
    r.replay = (dir / "far.txt").string();
    EXPECT_EQ(Run(r), 1);
    EXPECT_EQ(err, "last-barricade: " + r.replay + ": level 99 is not a level of this game; levels go from 1 to 45\n");
}

TEST_F(PlayerFilesTest, ARecordingThatCannotBeWrittenStopsBeforeTheBattle) {
    AppOptions o = Options();
    o.level = 1;
    o.autoplay = true;
    o.record = "/nonexistent/battle.txt";
    EXPECT_EQ(Run(o), 1);
    EXPECT_EQ(err, "last-barricade: cannot write the recording /nonexistent/battle.txt\n");
    EXPECT_EQ(out, "");  // no battle was played
}

TEST_F(PlayerFilesTest, AnEndlessReplayIsRefusedInOneLine) {
    AppOptions o = Options();
    o.replay = "/dev/zero";
    EXPECT_EQ(Run(o), 1);
    EXPECT_EQ(err, "last-barricade: cannot read the replay /dev/zero: it is larger than 32 MiB\n");
}

TEST_F(PlayerFilesTest, AHeadlessRunThatCannotSaveSaysSoOnce) {
    fs::create_directories(dir / "data" / "PlayerData.xml");  // a folder where the save goes
    AppOptions o = Options();
    o.frames = 20;
    EXPECT_EQ(Run(o), 0);
    EXPECT_EQ(err, "last-barricade: progress could not be saved: is a directory\n");
}

}  // namespace
}  // namespace lb::test
