#include <filesystem>

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Settings.h"

namespace lb::test {
namespace {

namespace fs = std::filesystem;

class StorageTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("lb_storage_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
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
    Files::writeFaultForTest = [](size_t) { return false; };
    EXPECT_FALSE(Files::WriteAll(file, "new contents that never land"));
    Files::writeFaultForTest = nullptr;
    EXPECT_EQ(Files::ReadAll(file).value(), "old contents");
    int leftovers = 0;
    for (auto& e : fs::directory_iterator(dir)) leftovers += e.path().filename() != "data.txt";
    EXPECT_EQ(leftovers, 0);  // no temporary file left behind
}

TEST_F(StorageTest, WriteIntoMissingFolderFails) {
    EXPECT_FALSE(Files::WriteAll((dir / "no" / "such" / "f").string(), "x"));
    EXPECT_FALSE(Files::ReadAll((dir / "absent").string()).has_value());
}

TEST(RandomTest, InclusiveRangesAndSeedRepeat) {
    Random::Seed(7);
    bool sawLo = false, sawHi = false;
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
    EXPECT_EQ(a, Random::value());
}

}  // namespace
}  // namespace lb::test
