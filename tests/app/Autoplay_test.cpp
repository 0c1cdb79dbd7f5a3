// Battles started from the command line, headless: the bot's battle, recordings played back,
// hand-written replays and the replay file's rules.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "app/App.h"
#include "app/ReplayFile.h"

namespace lb::test {
namespace {

namespace fs = std::filesystem;

class AutoplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("lb_autoplay_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    AppOptions Options(const std::string& data) {
        AppOptions o;
        o.dataDir = (dir / data).string();
        o.headless = true;
        return o;
    }
    // Runs the app; answers its exit status and what it printed.
    int Run(const AppOptions& o, std::string& out) {
        ::testing::internal::CaptureStdout();
        int rc = 0;
        {
            App app(o);
            rc = app.Run();
        }
        out = ::testing::internal::GetCapturedStdout();
        return rc;
    }
    fs::path dir;
};

const std::regex kSummary(
    R"(result=(victory|gameover) level=(\d+) difficulty=(easy|normal|nightmare) waves=(\d+)/(\d+) killed=(\d+) defense=(\d+)/(\d+) frames=(\d+)\n)");

TEST_F(AutoplayTest, TheBotWinsLevelOneOnEasyWithTheStartingLoadout) {
    AppOptions o = Options("bot");
    o.autoplay = true;
    o.level = 1;
    o.seed = 1;
    std::string out;
    EXPECT_EQ(Run(o, out), 0);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(out, m, kSummary)) << out;
    EXPECT_EQ(m[1], "victory");
    EXPECT_EQ(m[2], "1");
    EXPECT_EQ(m[3], "easy");
    EXPECT_EQ(m[4], m[5]);  // every wave
    EXPECT_GT(std::stoi(m[6]), 0);
    EXPECT_GT(std::stoi(m[7]), 0);  // the line still stands
    // A battle from the command line asks for no other scene on the way.
    std::ifstream log(dir / "bot" / "last-barricade.log");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("no scene named"), std::string::npos);
}

TEST_F(AutoplayTest, ARecordedBattlePlaysBackToTheSameSummary) {
    AppOptions o = Options("rec");
    o.autoplay = true;
    o.level = 2;
    o.difficulty = 1;
    o.seed = 5;
    o.record = (dir / "battle.txt").string();
    std::string played;
    ASSERT_EQ(Run(o, played), 0);
    ASSERT_TRUE(std::regex_match(played, kSummary)) << played;

    // Another player's record (a fresh data folder): the file carries the loadout.
    AppOptions r = Options("replay");
    r.replay = o.record;
    std::string replayed;
    EXPECT_EQ(Run(r, replayed), 0);
    EXPECT_EQ(replayed, played);
}

TEST_F(AutoplayTest, AHandWrittenReplayThatOnlyStartsTheLevelEndsInDefeat) {
    // 1280 x 720: 72 pixels a unit, the start target at (2, -1) is at (784, 432).
    std::ofstream(dir / "idle.txt") << "last-barricade replay 1\n"
                                       "# shoot the target once, then watch\n"
                                       "seed 3\nlevel 1\ndifficulty nightmare\nscreen 1280 720\n"
                                       "weapon shotgun level_1 999\ndefense home level_1\n"
                                       "input\n"
                                       "10 down 784 420\n"
                                       "40 up 784 420\n";
    AppOptions r = Options("idle");
    r.replay = (dir / "idle.txt").string();
    std::string out;
    EXPECT_EQ(Run(r, out), 0);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(out, m, kSummary)) << out;
    EXPECT_EQ(m[1], "gameover");
    EXPECT_EQ(m[3], "nightmare");
    EXPECT_EQ(m[7], "0");
}

TEST_F(AutoplayTest, AnUnreadableReplayIsAnError) {
    std::ofstream(dir / "bad.txt") << "last-barricade replay 1\nlevel zero\n";
    AppOptions r = Options("bad");
    r.replay = (dir / "bad.txt").string();
    std::string out;
    EXPECT_EQ(Run(r, out), 1);
    EXPECT_EQ(out, "");
}

struct BadFile {
    const char* name;
    const char* text;
    const char* error;
};

class ReplayParseTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(ReplayParseTest, RefusesWithTheLine) {
    std::string error;
    EXPECT_FALSE(ReplayFile::Parse(GetParam().text, error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReplayParseTest,
    ::testing::Values(BadFile{"empty", "", "empty file"},
                      BadFile{"header", "replay\n", "line 1: expected \"last-barricade replay 1\""},
                      BadFile{"difficulty", "last-barricade replay 1\ndifficulty hard\n", "line 2: unknown difficulty"},
                      BadFile{"order", "last-barricade replay 1\ninput\n5 down 1 1\n4 up 1 1\n",
                              "line 4: events must be in frame order"},
                      BadFile{"key", "last-barricade replay 1\ninput\n5 key Q\n", "line 3: unknown key \"Q\""},
                      BadFile{"after_end", "last-barricade replay 1\ninput\nend 9\n10 up 1 1\n",
                              "line 4: nothing may follow \"end\""},
                      BadFile{"pointer", "last-barricade replay 1\ninput\n5 down 1\n", "line 3: a pointer event needs x and y"},
                      BadFile{"far_pointer", "last-barricade replay 1\ninput\n5 down 1e38 4\n",
                              "line 3: x and y must lie within 100000 pixels of the window"},
                      BadFile{"far_move", "last-barricade replay 1\ninput\n5 move 3 -2e5\n",
                              "line 3: x and y must lie within 100000 pixels of the window"},
                      BadFile{"huge_screen", "last-barricade replay 1\nscreen 99999 720\n",
                              "line 2: screen needs a width and a height from 64 to 16384"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplayFileText, WrittenLinesReadBackTheSame) {
    ReplayFile f;
    f.seed = 99;
    f.level = 4;
    f.difficulty = DIFFICUFT::normal;
    f.weapons.push_back({WEAPON::ak47, ITEM_LEVEL::level_3, 120});
    f.supports.emplace_back(SUPPORT::poison, 2);
    f.upgrades.push_back(KIND_OF_UPGRADE::grenade_range25);
    std::string text = f.HeaderText();
    ReplayFile::Event e;
    e.frame = 12;
    e.pos = {123.456789f, 7.25f};
    text += ReplayFile::EventLine(e);
    e.kind = ReplayFile::Event::Kind::key;
    e.key = Key::Num3;
    text += ReplayFile::EventLine(e) + "end 30\n";
    std::string error;
    auto back = ReplayFile::Parse(text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->seed, 99u);
    EXPECT_EQ(back->level, 4);
    EXPECT_EQ(back->difficulty, DIFFICUFT::normal);
    ASSERT_EQ(back->weapons.size(), 1u);
    EXPECT_EQ(back->weapons[0].eLevel, ITEM_LEVEL::level_3);
    EXPECT_EQ(back->weapons[0].iAmmo, 120);
    ASSERT_EQ(back->events.size(), 2u);
    EXPECT_EQ(back->events[0].pos.x, 123.456789f);  // exact, not rounded
    EXPECT_EQ(back->events[1].key, Key::Num3);
    EXPECT_EQ(back->endFrame, 30);
}

}  // namespace
}  // namespace lb::test
