// The campaign simulator: a short campaign's bookkeeping adds up battle by battle, what the
// runner writes the report reads back, and the rules the bot and the reference player decide by.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "app/BalanceCommand.h"
#include "app/CampaignRecord.h"
#include "app/LandedDamage.h"
#include "app/ReferencePlayer.h"
#include "progress/ContentLoader.h"

namespace lb::test {
namespace {

using Battle = CampaignRecord::Battle;
using Kind = CampaignRecord::Kind;

// Levels 1 and 2 on easy, with one battle of each measurement.
class ShortCampaignTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ostringstream out, err;
        status_ = RunBalance({"--seed", "3", "--levels", "2", "--difficulties", "easy", "--probes", "1", "--quiet"}, out, err);
        std::string error;
        auto parsed = CampaignRecord::FromJson(out.str(), error);
        ASSERT_TRUE(parsed) << error << "\n" << err.str();
        record_ = std::move(*parsed);
        json_ = out.str();
    }
    static inline int status_ = -1;
    static inline CampaignRecord record_;
    static inline std::string json_;
};

TEST_F(ShortCampaignTest, EveryBattleAccountsForItsGems) {
    ASSERT_EQ(status_, 0) << record_.stuck.value_or("");
    ASSERT_GE(record_.battles.size(), 2u);
    int stars = 0, previousGems = -1;
    for (size_t i = 0; i < record_.battles.size(); ++i) {
        const Battle& b = record_.battles[i];
        SCOPED_TRACE("battle " + std::to_string(b.index));
        EXPECT_EQ(b.index, static_cast<int>(i) + 1);
        EXPECT_EQ(b.difficulty, DIFFICUFT::easy);
        // What the armory took and the victory paid is all that moved the gems.
        EXPECT_EQ(b.gemsAfter, b.gemsBefore - b.spentGems() + b.reward);
        if (previousGems >= 0) {
            EXPECT_EQ(b.gemsBefore, previousGems);
        }
        previousGems = b.gemsAfter;
        // A victory pays the easy reward for the line kept, at least 10; a defeat nothing.
        if (b.won) {
            EXPECT_NEAR(b.reward, std::max(10, static_cast<int>(b.line * 100)), 1);
            ++stars;
        } else {
            EXPECT_EQ(b.reward, 0);
        }
        EXPECT_EQ(b.stars, stars) << "one star per level won on easy";
        for (const auto& [weapon, rounds] : b.rounds) {
            EXPECT_GT(rounds, 0) << weapon;
            EXPECT_TRUE(b.burnt.count(weapon)) << weapon;
        }
        EXPECT_FALSE(b.loadout.empty());
        EXPECT_EQ(b.loadout.front().name, "shotgun") << "the default weapon is always equipped";
        EXPECT_FALSE(b.main.empty());
        EXPECT_GT(b.frames, 0);
    }
    const Battle& last = record_.battles.back();
    EXPECT_TRUE(last.won);
    EXPECT_EQ(last.level, 2);
    // The first visit to level selection takes the day's check-in before any battle.
    EXPECT_GT(record_.checkIn.at("gems"), 0);
    EXPECT_EQ(record_.battles.front().gemsBefore, 200 + record_.checkIn.at("gems"));
}

TEST_F(ShortCampaignTest, TheShotgunAloneProbeLeavesTheCampaignAsItWas) {
    ASSERT_EQ(record_.probes.size(), 1u);
    const Battle& probe = record_.probes.front();
    EXPECT_EQ(probe.kind, Kind::probe);
    EXPECT_EQ(probe.probe, "shotgun alone");
    EXPECT_EQ(probe.level, 1);
    ASSERT_EQ(probe.loadout.size(), 1u);
    EXPECT_EQ(probe.loadout.front().name, "shotgun");
    EXPECT_TRUE(probe.won);
    // Its stars and gems were taken back: the campaign starts from a fresh record.
    EXPECT_EQ(record_.battles.front().stars, record_.battles.front().won ? 1 : 0);
}

TEST_F(ShortCampaignTest, TheRecordReadsBackAsWritten) {
    std::string error;
    const auto again = CampaignRecord::FromJson(record_.ToJson(), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->ToJson(), record_.ToJson());
    EXPECT_EQ(record_.ToJson(), json_);
    EXPECT_FALSE(CampaignRecord::FromJson("{\"seed\": 1}", error));
    EXPECT_FALSE(error.empty());
}

TEST(NeverLockedOutTest, LevelOneOnEasyFallsToTheStartingShotgunOnEverySeed) {
    // A new player who buys nothing must always be able to win the first level.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "lb_balance_shotgun_alone.txt";
    {
        std::ofstream out(file);
        out << "last-barricade replay 1\nlevel 1\ndifficulty easy\nweapon shotgun level_1 999\ndefense home level_1\n";
    }
    std::ostringstream out, err;
    const int status = RunBalance({"trial", file.string(), "--seeds", "8"}, out, err);
    std::filesystem::remove(file);
    ASSERT_EQ(status, 0) << err.str();
    EXPECT_NE(out.str().find("level 1 easy: won 8/8"), std::string::npos) << out.str();
}

TEST(LandedDamageTest, AShotHitsWhatLiesWithinItsRangeOfWhereItLands) {
    struct Case {
        const char* what;
        float distance, reach, spread, share;
    };
    const Case cases[] = {
        {"aimed at, reach covering the whole disc", 0, 1.3f, 1.3f, 1.0f},
        {"aimed at, reach half the disc's radius", 0, 0.65f, 1.3f, 0.25f},
        {"beyond reach and spread together", 2.7f, 1.3f, 1.3f, 0.0f},
        {"an exact shot within reach", 1.9f, 2.0f, 0.0f, 1.0f},
        {"an exact shot out of reach", 2.1f, 2.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(LandedDamage::HitShare({0, 0}, {c.distance, 0}, c.reach, c.spread), c.share, 1e-3f);
    }
    // Half way, the two discs of equal radius share their lens.
    const float lens = LandedDamage::HitShare({0, 0}, {1.3f, 0}, 1.3f, 1.3f);
    EXPECT_NEAR(lens, 2 * std::acos(0.5f) / kPi - std::sqrt(3.0f) / (2 * kPi), 1e-3f);
}

TEST(LandedDamageTest, RangeCountsBeforeRawDamagePerSecond) {
    // A quick gun with a short range fires more damage per second than a slow wide one, and
    // lands less of it on the zombie it is aimed at: the one that lands more must win.
    LandedDamage::Shot quick{40, 0.8f, 1.3f, 8.0f, false, 0.2f};
    LandedDamage::Shot wide{110, 1.3f, 1.3f, 1.5f, false, 0.25f};
    ASSERT_GT(quick.damage * quick.shotsPerSecond, wide.damage * wide.shotsPerSecond);
    const LandedDamage::Target zombie[] = {{{3, 0}, 100, false}};
    EXPECT_GT(LandedDamage::PerSecond(wide, {3, 0}, zombie), LandedDamage::PerSecond(quick, {3, 0}, zombie));
}

TEST(LandedDamageTest, KillsTakeWholeHitsAndWholeBurnTicks) {
    const LandedDamage::Shot gun{30, 1, 0, 2.0f, false, 0.0f};
    EXPECT_FLOAT_EQ(LandedDamage::KillSeconds(gun, 30, 2.0f), 0.5f) << "one hit";
    EXPECT_FLOAT_EQ(LandedDamage::KillSeconds(gun, 31, 2.0f), 1.0f) << "a point more takes a second hit";
    EXPECT_FLOAT_EQ(LandedDamage::KillSeconds(gun, 31, 0.0f), 0.0f) << "never hit, never killed";
    // A burn of 150 ticks 10 a quarter of a second apart, the first at once: 45 points take 5
    // ticks; 160 take a second burn once the first has run out.
    const LandedDamage::Shot fire{150, 2, 0, 2.0f, true, 0.0f};
    EXPECT_FLOAT_EQ(LandedDamage::KillSeconds(fire, 45, 2.0f), 0.5f + 4 * 0.25f);
    EXPECT_FLOAT_EQ(LandedDamage::KillSeconds(fire, 160, 2.0f), (15 * 0.25f + 0.5f) + 0.5f);
    const LandedDamage::Shot weak{14, 2, 0, 2.0f, true, 0.0f};
    EXPECT_FLOAT_EQ(LandedDamage::KillSeconds(weak, 10, 2.0f), 0.0f) << "under 15 a burn does nothing";
}

TEST(ReferencePlayerTest, ItReplaysTheWonLevelThatPaidMostPerMinute) {
    const auto battle = [](int level, DIFFICUFT d, bool won, int reward, int burnt, int frames) {
        Battle b;
        b.level = level;
        b.difficulty = d;
        b.won = won;
        b.reward = reward;
        if (burnt) b.burnt["m16"] = burnt;
        b.frames = frames;
        return b;
    };
    constexpr int kMinute = 3600;
    const std::vector<Battle> history = {
        battle(1, DIFFICUFT::easy, true, 100, 0, kMinute),          // 100 a minute
        battle(4, DIFFICUFT::easy, true, 90, 10, kMinute / 2),      // 160 a minute
        battle(5, DIFFICUFT::easy, false, 0, 30, kMinute),          // lost: never a choice
        battle(6, DIFFICUFT::easy, true, 200, 20, kMinute),         // 180 a minute
        battle(6, DIFFICUFT::easy, false, 0, 40, kMinute),          // but lost once too: 70
    };
    const ContentLoader::Result content = ContentLoader::Load(std::filesystem::path(App::DefaultAssetRoot()) / "data");
    ASSERT_TRUE(content.ok()) << content.error;
    const ReferencePlayer player(*content.definitions);
    const auto choice = player.ReplayChoice(history);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->first, 4);
    EXPECT_EQ(choice->second, DIFFICUFT::easy);
    EXPECT_FALSE(player.ReplayChoice({battle(5, DIFFICUFT::easy, false, 0, 30, kMinute)})) << "nothing won, nothing to replay";
}

}  // namespace
}  // namespace lb::test
