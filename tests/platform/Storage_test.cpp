/*
 * Checks what ends up on disk, and what is read back, for whole-file reads and writes, the
 * settings store and the log, along with the ranges of the random generator. Each storage test
 * works in a folder of its own and damages it on purpose: failed writes, cut-off or mistyped
 * settings, leftover temporary files, folders and links where a file belongs. The settings, the
 * log and the write fault are global, so reopening them within a test stands for a new run of the
 * game, and whatever a test switches on it must switch off again.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Settings.h"

namespace lb::test {
namespace {

namespace fs = std::filesystem;

class StorageTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("lb_storage_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // A failed ASSERT leaves the test early, possibly with the fault still set. Clearing it
        // here keeps it from breaking the writes of later tests.
        Files::writeFaultForTest = nullptr;
        fs::remove_all(dir);
    }
};

TEST_F(StorageTest, SettingsSurviveARestart) {
    const std::string file = (dir / "settings.json").string();
    Settings::Open(file);
    Settings::SetString("Sound", "off");
    Settings::SetInt("firsttime", 1);
    ASSERT_TRUE(Settings::Flush());
    // Empties the values in memory but not the file already flushed, so whatever is found after
    // reopening must have come from disk.
    Settings::DeleteAll();
    EXPECT_FALSE(Settings::HasKey("Sound"));
    Settings::Open(file);  // as a new run would
    EXPECT_EQ(Settings::GetString("Sound"), "off");
    EXPECT_EQ(Settings::GetInt("firsttime"), 1);
    EXPECT_EQ(Settings::GetInt("Sound", 7), 7);  // wrong type answers the fallback
}

TEST_F(StorageTest, FailedReplaceLeavesTheOldFileWhole) {
    const std::string file = (dir / "data.txt").string();
    ASSERT_TRUE(Files::WriteAll(file, "old contents"));
    // A hook that returns false makes the write fail as a full disk would.
    Files::writeFaultForTest = [](size_t) { return false; };
    EXPECT_FALSE(Files::WriteAll(file, "new contents that never land"));
    Files::writeFaultForTest = nullptr;
    EXPECT_EQ(Files::ReadAll(file).value(), "old contents");
    int leftovers = 0;
    // Each comparison adds 0 or 1, so this counts the entries other than the data file itself.
    for (auto& e : fs::directory_iterator(dir)) leftovers += e.path().filename() != "data.txt";
    EXPECT_EQ(leftovers, 0);  // no temporary file left behind
}

TEST_F(StorageTest, WriteIntoMissingFolderFails) {
    // Parent folders are not created on the way.
    EXPECT_FALSE(Files::WriteAll((dir / "no" / "such" / "f").string(), "x"));
    EXPECT_FALSE(Files::ReadAll((dir / "absent").string()).has_value());
}

TEST_F(StorageTest, ReadsRefuseWhatIsNotAFileOfTheRightSize) {
    const std::string file = (dir / "f").string();
    ASSERT_TRUE(Files::WriteAll(file, std::string(100, 'x')));
    fs::create_directory(dir / "folder");
    fs::create_symlink("/dev/zero", dir / "zero");
    using S = Files::ReadResult::Status;
    struct Case {
        std::string path;
        // The largest size still accepted: the 100-byte file passes with a limit of 100 and is
        // refused with 99.
        size_t limit;
        S status;
        std::string problem;
    };
    const Case cases[] = {
        {file, 100, S::ok, ""},
        {file, 99, S::tooLarge, "is larger than 99 bytes"},
        {(dir / "absent").string(), 100, S::missing, "does not exist"},
        {(dir / "folder").string(), 100, S::notAFile, "is a folder"},
        {"/dev/zero", 1 << 20, S::tooLarge, "is larger than 1 MiB"},  // endless: the limit ends it
        {(dir / "zero").string(), 64 << 10, S::tooLarge, "is larger than 64 KiB"},
    };
    for (const Case& c : cases) {
        const Files::ReadResult r = Files::Read(c.path, c.limit);
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_EQ(r.problem, c.problem) << c.path;
        // A refused read hands back no bytes at all, not the part that fitted within the limit.
        EXPECT_EQ(r.bytes.size(), c.status == S::ok ? 100u : 0u) << c.path;
    }
}

TEST_F(StorageTest, AFailedWriteSaysWhy) {
    std::string why;
    Files::writeFaultForTest = [](size_t) { return false; };
    EXPECT_FALSE(Files::WriteAll((dir / "f").string(), "x", &why));
    // The injected fault is reported as a full disk. The second failure is a real one from the
    // system, and its reason replaces the first in the same string.
    EXPECT_EQ(why, "no space left on device");
    Files::writeFaultForTest = nullptr;
    EXPECT_FALSE(Files::WriteAll((dir / "no" / "f").string(), "x", &why));
    EXPECT_EQ(why, "no such file or directory");
}

TEST_F(StorageTest, OnlyTheLeftoversOfTheNamedFileAreRemoved) {
    for (const char* name : {"settings.json.tmp-a1B2c3", "settings.json.tmp-zzzzzz", "PlayerData.xml.tmp-q1w2e3",
                             "settings.json", "settings.json.tmp"})
        std::ofstream(dir / name) << "x";
    // Only names made of the full file name, ".tmp-" and a suffix go. The PlayerData leftover
    // belongs to another file, and "settings.json.tmp" lacks the dash and suffix.
    Files::RemoveTemporaries((dir / "settings.json").string());
    std::vector<std::string> left;
    for (auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
    // A folder is listed in no particular order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"PlayerData.xml.tmp-q1w2e3", "settings.json", "settings.json.tmp"}));
}

// A settings file as damage leaves it: what can be read is kept, and the store says it was damaged.
struct DamagedSettings {
    const char* name;
    std::string text;
    Settings::OpenState state;
    // What Settings::problem() must say, word for word; empty when the file is whole.
    std::string problem;
    bool keepsFirstTime;  // "firsttime": 1 is still there
    bool keepsSound;      // "Sound": "off" is still there
};

// GoogleTest calls this to describe a case when it fails. Without it, the struct would be printed
// as raw bytes.
void PrintTo(const DamagedSettings& d, std::ostream* os) { *os << d.name; }

class SettingsFileTest : public StorageTest, public ::testing::WithParamInterface<DamagedSettings> {};

TEST_P(SettingsFileTest, KeepsWhatCanBeRead) {
    const DamagedSettings& d = GetParam();
    const std::string file = (dir / "settings.json").string();
    // Binary mode, so that the bytes reach the disk unchanged and the positions in the messages
    // hold.
    std::ofstream(file, std::ios::binary) << d.text;
    EXPECT_EQ(Settings::Open(file), d.state);
    EXPECT_EQ(Settings::problem(), d.problem);
    // Both checks are needed to show that the key is stored as a whole number and still has its
    // old value.
    EXPECT_EQ(Settings::HasInt("firsttime") && Settings::GetInt("firsttime") == 1, d.keepsFirstTime);
    EXPECT_EQ(Settings::GetString("Sound"), d.keepsSound ? "off" : "");
}

using OS = Settings::OpenState;
// Positions count from 1. The truncated text is 37 bytes long, so reading stops at byte 38, and
// the two complete entries before the cut are kept. In "bad_utf8" the stray byte is the 28th, and
// in "trailing" the 34th is the "a" of "and". A value of the wrong type costs only its own key, so
// "Sound" survives beside each bad "firsttime". "bad_utf8" never had a "firsttime", which is why
// none is expected there.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileTest,
    ::testing::Values(
        DamagedSettings{"whole", R"({"firsttime": 1, "Sound": "off"})", OS::read, "", true, true},
        DamagedSettings{"empty", "", OS::damaged, "is empty", false, false},
        DamagedSettings{"truncated", R"({"Sound": "off", "firsttime": 1, "Mus)", OS::damaged,
                        "is not valid JSON past byte 38", true, true},
        DamagedSettings{"not_json", "firsttime=1", OS::damaged, "is not JSON", false, false},
        DamagedSettings{"bad_utf8", "{\"Sound\": \"off\", \"Music\": \"\xff\"}", OS::damaged,
                        "is not valid JSON past byte 28", false, true},
        DamagedSettings{"trailing", R"({"firsttime": 1, "Sound": "off"} and more)", OS::damaged,
                        "is not valid JSON past byte 34", true, true},
        DamagedSettings{"fraction", R"({"firsttime": 1.5, "Sound": "off"})", OS::damaged,
                        "\"firsttime\" holds a number with a fraction, not a whole number or a text", false, true},
        DamagedSettings{"boolean", R"({"Sound": "off", "firsttime": true})", OS::damaged,
                        "\"firsttime\" holds true or false, not a whole number or a text", false, true},
        DamagedSettings{"null", R"({"firsttime": null, "Sound": "off"})", OS::damaged,
                        "\"firsttime\" holds null, not a whole number or a text", false, true},
        DamagedSettings{"nested", R"({"firsttime": {"a": 1}, "Sound": "off"})", OS::damaged,
                        "\"firsttime\" holds an object", false, true},
        DamagedSettings{"list", "[1, 2]", OS::damaged, "is not an object", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StorageTest, SettingsThatAreAFolderCannotBeKept) {
    const std::string file = (dir / "settings.json").string();
    fs::create_directory(file);
    EXPECT_EQ(Settings::Open(file), Settings::OpenState::damaged);
    EXPECT_EQ(Settings::problem(), "is a folder");
    // The store still takes values in memory; it is the flush that reports they cannot be saved,
    // and the folder is left in place.
    Settings::SetInt("firsttime", 1);
    EXPECT_FALSE(Settings::Flush());
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(StorageTest, OpeningTheSettingsClearsTheirLeftoversUnlessReadOnly) {
    const std::string file = (dir / "settings.json").string();
    std::ofstream(file) << R"({"Sound": "on"})";
    std::ofstream(file + ".tmp-abc123") << "half a write";
    Settings::SetReadOnly(true);
    Settings::Open(file);
    Settings::SetString("Sound", "off");
    EXPECT_TRUE(Settings::Flush());  // kept in memory only
    // The flag is global, so it is taken back before the checks, and the next Open counts as a
    // normal one.
    Settings::SetReadOnly(false);
    EXPECT_TRUE(fs::exists(file + ".tmp-abc123"));
    EXPECT_EQ(Files::ReadAll(file), R"({"Sound": "on"})");
    Settings::Open(file);
    EXPECT_FALSE(fs::exists(file + ".tmp-abc123"));
    // The "off" set while read-only never reached the file, so reopening brings back the old
    // value.
    EXPECT_EQ(Settings::GetString("Sound"), "on");
}

TEST_F(StorageTest, TheLogKeepsThePreviousRunAndNeverWritesThroughALink) {
    const std::string log = (dir / "game.log").string();
    Log::SetFile(log);
    Log::Debug("first run");
    // Setting the same file again moves the existing log to the name ending in ".1" and starts an
    // empty one.
    Log::SetFile(log);  // the next run
    Log::Debug("second run");
    // An empty name ends logging to the file, so that its contents can be read and compared in
    // full.
    Log::SetFile("");
    EXPECT_EQ(Files::ReadAll(log), "second run\n");
    EXPECT_EQ(Files::ReadAll(log + ".1"), "first run\n");

    // A link placed where the log goes: what it points at stays as it was.
    const std::string victim = (dir / "victim").string();
    std::ofstream(victim) << "precious";
    fs::remove(log);
    fs::create_symlink(victim, log);
    Log::SetFile(log);
    Log::Debug("third run");
    Log::SetFile("");
    EXPECT_EQ(Files::ReadAll(victim), "precious");
    // The link itself has been replaced by an ordinary file, which is why the third run's text is
    // found here and not in the file it pointed to.
    EXPECT_FALSE(fs::is_symlink(log));
    EXPECT_EQ(Files::ReadAll(log), "third run\n");
}

TEST(RandomTest, InclusiveRangesAndSeedRepeat) {
    Random::Seed(7);
    bool sawLo = false, sawHi = false;
    // Enough draws for both ends of a four-value range to turn up. The fixed seed makes each run
    // draw the same numbers, so the result does not vary.
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::RangeInt(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
        sawLo |= v == 0;
        sawHi |= v == 3;
        const Vec2 p = Random::insideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
    }
    EXPECT_TRUE(sawLo && sawHi);
    Random::Seed(42);
    const float a = Random::value();
    Random::Seed(42);
    // Exact equality is right here: the same seed must lead to the same first value, not to a
    // close one.
    EXPECT_EQ(a, Random::value());
}

}  // namespace
}  // namespace lb::test
