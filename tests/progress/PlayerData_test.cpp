// The record's queries: star rules, check-in readiness and the entry searches.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Calendar.h"
#include "progress/ThePlayerData.h"

namespace lb {
namespace {

// Exercises ThePlayerData in memory, without files or managers. Levels are zero-based indexes into
// LIST_STAR, and -1 stands for no entry, so an unplayed level differs from one stored with 0
// stars. The searches return pointers into the record's own lists, which lets callers edit entries
// in place and depends on those entries not moving. The check-in query changes the record when it
// answers yes, so its tests look at the stored date and day counter after the call and replace
// today's date through Calendar.
TEST(PlayerData, FreshRecordHasTheConstructionValues) {
    const ThePlayerData d;
    EXPECT_EQ(d.CURRENT_DIFFICUFT, DIFFICUFT::easy);
    EXPECT_EQ(d.iGem, 200);
    EXPECT_EQ(d.iCurrentDay, -1);
    EXPECT_EQ(d.iCurrentLevel, 0);
    EXPECT_EQ(d.GetStar(0), -1);
    EXPECT_EQ(d.GetTotalStar(), 0);
    EXPECT_EQ(d.GetTotalPlayerLevel(), 0);
}

// One SetStar call: the list before it, the two arguments and the list expected afterwards. The
// name becomes part of the gtest name, which permits only letters, digits and underscores.
struct StarCase {
    const char* name;
    std::vector<int> before;
    int level, star;
    std::vector<int> after;
};

class SetStarTest : public ::testing::TestWithParam<StarCase> {};

TEST_P(SetStarTest, RaisesOrAppendsNeverLowers) {
    const StarCase& c = GetParam();
    ThePlayerData d;
    d.LIST_STAR = c.before;
    d.SetStar(c.level, c.star);
    EXPECT_EQ(d.LIST_STAR, c.after);
}

// A level inside the list is only ever raised. A level at or past the end is appended at the end,
// so {1, 2} with level 5 and star 2 becomes {1, 2, 2}: the star lands at index 2, with no filler
// entries up to 5.
INSTANTIATE_TEST_SUITE_P(
    PlayerData, SetStarTest,
    ::testing::Values(StarCase{"AppendAtLength", {1, 2}, 2, 1, {1, 2, 1}},
                      StarCase{"AppendPastTheEndLandsAtLength", {1, 2}, 5, 2, {1, 2, 2}},
                      StarCase{"WorseKeepsBest", {3}, 0, 1, {3}},
                      StarCase{"EqualKeeps", {2}, 0, 2, {2}},
                      StarCase{"BetterRaises", {1}, 0, 3, {3}},
                      StarCase{"FirstWinOnEmpty", {}, 0, 1, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The star total adds 3 and 2 and does not subtract for the -1 entry. The level total is 4, the
// length of the list, so entries of 0 and -1 do count there.
TEST(PlayerData, TotalsCountOnlyPositiveStars) {
    ThePlayerData d;
    d.LIST_STAR = {3, 0, -1, 2};
    EXPECT_EQ(d.GetTotalStar(), 5);
    EXPECT_EQ(d.GetTotalPlayerLevel(), 4);
    EXPECT_EQ(d.GetStar(1), 0);
    EXPECT_EQ(d.GetStar(3), 2);
    EXPECT_EQ(d.GetStar(4), -1);
}

// On easy, level 0 is open from the start and any other level needs a star on the one before:
// level 3 looks for entry 2, which does not exist. The harder modes look at the level's own stars.
// Level 0 with 1 star is open on normal, yet level 1 with 2 stars is not, so normal does not
// simply mean one star or more; those 2 stars open nightmare. An unknown difficulty opens nothing.
TEST(PlayerData, UnlockLevelRules) {
    ThePlayerData d;
    d.LIST_STAR = {1, 2};
    EXPECT_TRUE(d.IsUnlockLevel(DIFFICUFT::easy, 0));
    EXPECT_TRUE(d.IsUnlockLevel(DIFFICUFT::easy, 2));   // level 1 has a star
    EXPECT_FALSE(d.IsUnlockLevel(DIFFICUFT::easy, 3));
    EXPECT_TRUE(d.IsUnlockLevel(DIFFICUFT::normal, 0));
    EXPECT_FALSE(d.IsUnlockLevel(DIFFICUFT::normal, 1));
    EXPECT_TRUE(d.IsUnlockLevel(DIFFICUFT::nightmare, 1));
    EXPECT_FALSE(d.IsUnlockLevel(static_cast<DIFFICUFT>(7), 0));
}

TEST(PlayerData, SearchesAnswerTheFirstEntryItself) {
    ThePlayerData d;
    d.LIST_WEAPON.push_back({WEAPON::shotgun, ITEM_LEVEL::level_2, true, true, 10, 0, true});
    d.LIST_WEAPON.push_back({WEAPON::ak47, ITEM_LEVEL::level_1, false, false, 5, 0, false});
    d.LIST_WEAPON.push_back({WEAPON::ak47, ITEM_LEVEL::level_7, true, false, 99, 0, false});
    d.LIST_DEFENSE.push_back({DEFENSE::metal, ITEM_LEVEL::level_1, false, true, false});
    d.LIST_UPGRADE.push_back({KIND_OF_UPGRADE::weapon_damage5, true});
    d.LIST_SUPPORT.push_back({SUPPORT::freeze, 3});

    EXPECT_EQ(d.GetWeapon(WEAPON::m16), nullptr);
    WeData* ak = d.GetWeapon(WEAPON::ak47);
    ASSERT_EQ(ak, &d.LIST_WEAPON[1]);  // the first of two, and the entry, not a copy
    ak->iCurrentAmmo = 42;
    EXPECT_EQ(d.LIST_WEAPON[1].iCurrentAmmo, 42);

    EXPECT_EQ(d.GetDefense(DEFENSE::metal), &d.LIST_DEFENSE[0]);
    EXPECT_EQ(d.GetDefense(DEFENSE::thorn), nullptr);
    EXPECT_EQ(d.GetUpgarde(KIND_OF_UPGRADE::weapon_damage5), &d.LIST_UPGRADE[0]);
    EXPECT_EQ(d.GetUpgarde(KIND_OF_UPGRADE::zombie_damage20), nullptr);
    EXPECT_EQ(d.GetSupport(SUPPORT::freeze), &d.LIST_SUPPORT[0]);
    EXPECT_EQ(d.GetSupport(SUPPORT::grenade), nullptr);
}

// A caller may keep the pointer from a search while more entries are added, which a plain
// std::vector would not allow because it moves its elements when it grows. Here push_back also
// returns the new entry.
TEST(PlayerData, EntriesKeepTheirAddressWhenTheListGrows) {
    ThePlayerData d;
    WeData* first = &d.LIST_WEAPON.push_back({WEAPON::shotgun});
    for (int i = 0; i < 100; ++i) d.LIST_WEAPON.push_back({WEAPON::m16});
    EXPECT_EQ(d.GetWeapon(WEAPON::shotgun), first);
    const ThePlayerData copy = d;  // a copy owns entries of its own
    // Equality compares the contents, so a copy is equal although its entries live at other
    // addresses. Editing the copy cannot change the original.
    EXPECT_EQ(copy, d);
    EXPECT_NE(copy.GetWeapon(WEAPON::shotgun), first);
}

class CheckInTest : public ::testing::Test {
protected:
    // The override is shared by the whole process, and leaving it set would give later tests a
    // fixed date.
    void TearDown() override { Calendar::SetOverride(std::nullopt); }
    static void Today(int y, int m, int day) { Calendar::SetOverride(Date{y, m, day}); }
};

// A yes also claims the day: it advances iCurrentDay, from -1 to 0 the first time, and stores
// today's date. Asking again on the same day therefore answers no, so code that needs the answer
// twice has to keep it.
TEST_F(CheckInTest, FreshRecordClaimsOnceADay) {
    Today(2026, 3, 14);
    ThePlayerData d;
    EXPECT_TRUE(d.IsReadyToGetCheckIn());
    EXPECT_EQ(d.iCurrentDay, 0);
    EXPECT_EQ(d.iCheckInDay, 14);
    EXPECT_EQ(d.iCheckInMonth, 3);
    EXPECT_EQ(d.iCheckInYear, 2026);
    EXPECT_FALSE(d.IsReadyToGetCheckIn());  // same day again
    EXPECT_EQ(d.iCurrentDay, 0);
    Today(2026, 3, 15);
    EXPECT_TRUE(d.IsReadyToGetCheckIn());
    EXPECT_EQ(d.iCurrentDay, 1);
    EXPECT_EQ(ThePlayerData::GetCurrentDay(), 15);
    EXPECT_EQ(ThePlayerData::GetCurrentMonth(), 3);
    EXPECT_EQ(ThePlayerData::GetCurrentYear(), 2026);
}

// A check-in is due when today's year, month or day is greater than the stored one, each taken
// alone. From 10 March to 15 February the month is smaller, but 15 > 10 is enough. From 20 March
// to 15 February no component is greater, so the answer is no and iCurrentDay stays at 4.
TEST_F(CheckInTest, ComponentsAreComparedEachOnTheirOwn) {
    struct Case {
        Date stored, today;
        bool due;
    };
    const Case cases[] = {
        {{2025, 12, 31}, {2026, 1, 1}, true},    // year change
        {{2026, 3, 10}, {2026, 2, 15}, true},    // stored date ahead, but 15 > 10
        {{2026, 3, 20}, {2026, 2, 15}, false},   // ahead on every component
        {{2026, 1, 31}, {2026, 2, 1}, true},     // month change
        {{2026, 2, 1}, {2026, 2, 1}, false},
    };
    for (const Case& c : cases) {
        ThePlayerData d;
        d.iCurrentDay = 4;
        d.iCheckInYear = c.stored.year;
        d.iCheckInMonth = c.stored.month;
        d.iCheckInDay = c.stored.day;
        Today(c.today.year, c.today.month, c.today.day);
        EXPECT_EQ(d.IsReadyToGetCheckIn(), c.due) << c.stored.day << "." << c.stored.month << " vs "
                                                         << c.today.day << "." << c.today.month;
        EXPECT_EQ(d.iCurrentDay, c.due ? 5 : 4);
    }
}

TEST_F(CheckInTest, TheTrackNeverRunsOut) {
    // Past the 36 days of the track and past the count of every reward definition alike.
    for (int last : {35, 36, 56, 57, 58, 1000}) {
        // Each round needs a new record: the previous one ended with 2 May stored, and going back
        // to 1 May would not be due.
        ThePlayerData d;
        d.iCurrentDay = last;
        Today(2026, 5, 1);
        EXPECT_TRUE(d.IsReadyToGetCheckIn()) << last;
        // The counter is neither capped nor wrapped: 57 becomes 58 and then 59 the next day. Code
        // that uses it as an index into rewards has to map it into range itself.
        EXPECT_EQ(d.iCurrentDay, last + 1);
        EXPECT_EQ(d.iCheckInDay, 1);
        Today(2026, 5, 2);
        EXPECT_TRUE(d.IsReadyToGetCheckIn()) << last;
        EXPECT_EQ(d.iCurrentDay, last + 2);
    }
}

}  // namespace
}  // namespace lb
