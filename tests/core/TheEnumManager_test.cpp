// The member names are the save-file format: every name must read back to its value, and
// nothing else may read at all.
#include "core/TheEnumManager.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace lb {
namespace {

using Names = std::vector<std::string_view>;

// One row per enumeration: the names as the game writes them, in value order.
struct EnumCase {
    // Also used as the test name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* label;
    Names expected;
    // Plain function pointers hide the enum type, so enumerations of different types fit in one
    // table and share the same tests.
    Names (*names)();                              // EnumName of every value, via EnumValues
    int (*parse)(std::string_view);                // EnumParse as an int, -1 on failure
    std::string_view (*nameOfInt)(std::int64_t);  // EnumName of a raw value
    // Takes 64 bits so that values too wide for the enum can be tried as well.
    bool (*fromIntFails)(std::int64_t);
    int count;
};

// gtest finds this overload by argument lookup and prints the label in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const EnumCase& c, std::ostream* os) { *os << c.label; }

// Binds one enum type to the common row. The lambdas capture nothing, which is what lets them
// convert to function pointers; the initialisers must follow the field order of EnumCase.
template <class E>
EnumCase Case(const char* label, Names expected) {
    return EnumCase{
        label,
        std::move(expected),
        [] {
            Names out;
            for (const E e : EnumValues<E>()) out.push_back(EnumName(e));
            return out;
        },
        [](std::string_view s) {
            const auto e = EnumParse<E>(s);
            // -1 can stand for failure because the values tested in this table start at 0.
            return e ? static_cast<int>(*e) : -1;
        },
        [](std::int64_t v) { return EnumName(static_cast<E>(v)); },
        [](std::int64_t v) { return !EnumFromInt<E>(v).has_value(); },
        EnumCount<E>(),
    };
}

// Builds stem plus number for both ends inclusive: "level_", 1, 7 gives level_1 to level_7. The
// result holds views, so the characters need an owner that outlives the table.
Names Numbered(std::string_view stem, int from, int to) {
    static std::vector<std::string> storage;  // keeps the built names alive for the table
    // Growth would move the strings, and short ones keep their characters inside the object, so
    // earlier views would dangle. One pass over AllCases builds 26 names, well within the reserve;
    // raise it if the numbered lists ever grow past it.
    storage.reserve(256);
    Names out;
    for (int i = from; i <= to; ++i) {
        storage.push_back(std::string(stem) + std::to_string(i));
        out.push_back(storage.back());
    }
    return out;
}

// Joins the lists in the order given. Only views are copied, so the characters still belong to the
// literals or to the storage in Numbered.
Names Concat(std::initializer_list<Names> parts) {
    Names out;
    for (const Names& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A name's position in its list is the value it must have, so "dog", seventh in ZOMBIE, stands for
// 6. Inserting or reordering an entry here shifts the expected value of everything after it. The
// spellings are deliberate test data and must match the enum names letter for letter.
std::vector<EnumCase> AllCases() {
    return {
        Case<PLATFROM>("PLATFROM", {"android", "ios", "facebook", "info_default"}),
        Case<DIFFICUFT>("DIFFICUFT", {"easy", "normal", "nightmare"}),
        Case<SOLDIER_STATUS>("SOLDIER_STATUS", {"idie", "shooting", "walk"}),
        Case<ZOMBIE>("ZOMBIE", {"zombie_1", "zombie_2", "zombie_3", "zombie_4", "zombie_5", "zombie_6", "dog",
                                "spdier_blue", "spider_yellow", "ruoi", "muoi", "boss_mug", "boss_soldier",
                                "boss_frog"}),
        Case<ZOMBIE_STATUS>("ZOMBIE_STATUS", {"moving", "die", "attack"}),
        Case<KIND_OF_ITEM_FOR_ZOMBIE>("KIND_OF_ITEM_FOR_ZOMBIE", {"not", "hat", "weapon", "shield"}),
        Case<HAT_OF_ZOMBIE>("HAT_OF_ZOMBIE", {"NO_HAT", "Hat_Ong", "Hat_MuBaoHiem", "Hat_MuThep", "Hat_MuPhot",
                                              "Hat_MatNaGo", "Hat_Viking"}),
        Case<WEAPON_OF_ZOMBIE>("WEAPON_OF_ZOMBIE",
                               {"NO_WEAPON", "weapon_GayGo", "Weapon_ChuyThep", "Weapon_ChuyGo", "Weapon_Cole"}),
        Case<SHIELD_OF_ZOMBIE>("SHIELD_OF_ZOMBIE", {"NO_SHIELD", "shield_wood", "shield_steel"}),
        Case<POOLING_OBJECT>("POOLING_OBJECT",
                             {"bullet", "exploison_bullet", "bullet_of_shotgun", "bullet_of_bazoka",
                              "blood_of_zombie", "zombie_blood_exploison", "bullet_fire", "smock_of_bazoka",
                              "main_exploison", "support_grenade", "support_freeze", "support_bigbom",
                              "support_poison", "effect_freeze", "bullet_of_zombie", "main_exploison_small",
                              "fire_of_enemies", "remove_item", "text_blood", "freeze_range",
                              "bullet_bezier_of_zombie"}),
        Case<WEAPON>("WEAPON", {"colt_python", "shotgun", "shotgun2barrel", "fn_p90", "ak47", "m16", "m134",
                                "firegun", "bazoka", "stun_gun"}),
        Case<ITEM_LEVEL>("ITEM_LEVEL", Numbered("level_", 1, 7)),
        Case<KIND_OF_IAP>("KIND_OF_IAP", Concat({Numbered("pack_", 1, 6), {"watch_ad_to_free_gem"}})),
        Case<DEFENSE>("DEFENSE", {"home", "metal", "thorn"}),
        Case<SUPPORT>("SUPPORT", {"grenade", "freeze", "poison", "big_bomb"}),
        Case<KIND_OF_UPGRADE>("KIND_OF_UPGRADE",
                              {"freeze_time50", "freeze_range25", "posion_damage50", "posion_range25",
                               "poision_time25", "grenade_damage25", "grenade_range25", "bigbom_damage25",
                               "weapon_damage5", "weapon_damage_10", "home_defense25", "home_defense15",
                               "metal_defense25", "metal_defense15", "thorn_defense25", "thorn_defense15",
                               "zombie_all_speed10", "zombie_infantry_speed20", "zombie_airforce_speed20",
                               "zombie_damage20"}),
        Case<REWARD>(
            "REWARD",
            {"ads_free_gem", "ads_gift_pack_1", "ads_gift_pack_2", "ads_gift_pack_3", "ads_gift_pack_4",
             "unlock_gun_shotgun", "unlock_gun_ar15", "unlock_gun_m16", "unlock_gun_ak47", "unlock_gun_glock",
             "unlock_gun_double_shotgun", "unlock_gun_electric", "unlock_gun_firegun", "unlock_gun_minigun",
             "unlock_gun_bazoka", "unlock_defense_metal", "unlock_defense_thorn", "victory_gem_easy",
             "victory_gem_normal", "victory_gem_nightmate", "check_in_d1_gem", "check_in_d2_gem",
             "check_in_d3_grenade", "check_in_d4_gem", "check_in_d5_freeze", "check_in_d6_gem",
             "check_in_d7_grenade", "check_in_d8_bigbomb", "check_in_d9_freeze", "check_in_d10_gem",
             "check_in_d11_bigbomb", "check_in_d12_gem", "check_in_d13_grenade", "check_in_d14_freeze",
             "check_in_d15_gem", "check_in_d16_poison", "check_in_d17_gem", "check_in_d18_gem",
             "check_in_d19_gem", "check_in_d20_grenade", "check_in_d21_freeze", "check_in_d22_gem",
             "check_in_d23_grenade", "check_in_d24_gem", "check_in_d25_gem", "check_in_d26_freeze",
             "check_in_d27_poison", "check_in_d28_gem", "check_in_d29_grenade", "check_in_d30_gem",
             "check_in_d31_bigbomb", "check_in_d32_grenade", "check_in_d33_gem", "check_in_d34_gem",
             "check_in_d35_poison", "check_in_d36_gem"}),
        Case<POP_UP>("POP_UP", {"setting", "pause", "note", "about_us", "shop", "victory", "gameover", "rate",
                                "video_reward", "loading", "reward", "check_in"}),
        Case<SCENE>("SCENE", {"Menu", "Gameplay", "Weapon", "LevelSelection", "Upgrade"}),
        Case<SOUND>("SOUND",
                    Concat({{"ui_click_next", "ui_click_back", "ui_purchase", "ui_victory", "ui_game_over",
                             "ui_wood_board", "ui_upgrade", "ui_equiped", "ui_cannot", "sfx_gun_glock",
                             "sfx_gun_ak", "sfx_gun_ar15", "sfx_gun_bazoka", "sfx_gun_firegun",
                             "sfx_gun_gunmachine", "sfx_gun_electric", "sfx_gun_shotgun", "sfx_gun_m16",
                             "sfx_reload", "sfx_zombie_gruzz_boss"},
                            Numbered("sfx_zombie_gruzz_", 1, 5),
                            Numbered("sfx_zom_attack_", 1, 5),
                            {"sfx_drum", "sfx_zombie_ruoi_shot", "sfx_zom_bullet_explosion", "sfx_boss_shot_bullet",
                             "sfx_boss_shot_fire", "sfx_boss_shot_stone", "sfx_throw_big_bomb", "sfx_throw",
                             "sfx_explosion_grenade", "sfx_explosion_bigbomb", "sfx_explosion_freeze",
                             "sfx_break"},
                            Numbered("sfx_zombie_die", 1, 3)})),
        Case<MODE>("MODE", {"Release", "Debug"}),
    };
}

class EnumTable : public testing::TestWithParam<EnumCase> {};

// The count is asserted first, since a missing or extra value would make the comparisons after it
// misleading. Then names are checked from value to text, and parsing from text to value, which
// must be 0, 1, 2 and so on without gaps.
TEST_P(EnumTable, EveryValueHasItsNameAndReadsBack) {
    const EnumCase& c = GetParam();
    ASSERT_EQ(c.count, static_cast<int>(c.expected.size()));
    EXPECT_EQ(c.names(), c.expected);
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(c.parse(c.expected[i]), static_cast<int>(i));
}

// Near misses are made from the first name of each list: padded, lengthened, cut by one letter or
// with its case swapped, so "Menu" becomes "mENU". The empty string and a bare number must fail
// too, which shows that parsing is exact and accepts no numeric form.
TEST_P(EnumTable, NamesOutsideTheListDoNotRead) {
    const EnumCase& c = GetParam();
    const std::string first(c.expected.front());
    std::string shouted = first;
    for (char& ch : shouted) {  // swap the case of every letter
        // The character functions are undefined for negative values other than EOF, and plain char
        // may be signed, hence the cast.
        const unsigned char u = static_cast<unsigned char>(ch);
        ch = static_cast<char>(std::islower(u) ? std::toupper(u) : std::tolower(u));
    }
    for (const std::string& bad : {std::string(), first + " ", " " + first, first + "_", shouted, std::string("0"),
                                   first.substr(0, first.size() - 1)}) {
        EXPECT_EQ(c.parse(bad), -1) << "'" << bad << "'";
    }
}

// Tries the values just below and just above the range, and one far too wide. The last two checks
// confirm that both ends of the range are still accepted.
TEST_P(EnumTable, ValuesOutsideTheRangeHaveNoName) {
    const EnumCase& c = GetParam();
    // Cut to 32 bits, 1 << 40 becomes 0, a valid value, so the range check has to happen before
    // any narrowing.
    for (const std::int64_t v : {std::int64_t{-1}, std::int64_t{c.count}, std::int64_t{1} << 40}) {
        EXPECT_TRUE(c.fromIntFails(v)) << v;
        // The name lookup casts straight to the enum, so the wide value is left out here: the cast
        // could turn it into a different, named value.
        if (v <= INT32_MAX) {
            EXPECT_EQ(c.nameOfInt(v), "") << v;
        }
    }
    EXPECT_FALSE(c.fromIntFails(0));
    EXPECT_FALSE(c.fromIntFails(c.count - 1));
}

// Names each run after its enumeration, so a failure shows which one broke.
INSTANTIATE_TEST_SUITE_P(AllEnumerations, EnumTable, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<EnumCase>& info) { return std::string(info.param.label); });

// Each string is a tidied or borrowed spelling that is close to a real name. "nightmate", for
// example, ends a REWARD name but is no DIFFICUFT, where the name is "nightmare".
TEST(EnumNames, LookalikeSpellingsAreNotAccepted) {
    // The game's spellings are the only ones the save file knows.
    EXPECT_FALSE(EnumParse<ZOMBIE>("spider_blue"));
    EXPECT_FALSE(EnumParse<REWARD>("victory_gem_nightmare"));
    EXPECT_FALSE(EnumParse<KIND_OF_UPGRADE>("poison_damage50"));
    EXPECT_FALSE(EnumParse<KIND_OF_UPGRADE>("posion_time25"));
    EXPECT_FALSE(EnumParse<DIFFICUFT>("nightmate"));
    EXPECT_FALSE(EnumParse<KIND_OF_ITEM_FOR_ZOMBIE>("not_"));
    // "not" is a reserved word in C++, so the enumerator carries an underscore that its saved name
    // does not have.
    EXPECT_EQ(EnumParse<KIND_OF_ITEM_FOR_ZOMBIE>("not"), KIND_OF_ITEM_FOR_ZOMBIE::not_);
}

// Sizes are written out as numbers, so adding or removing a value fails here even if the name
// table was changed to match.
TEST(EnumNames, PerValueListsHaveTheExpectedSizes) {
    auto listOf = [](auto values) {
        std::vector<int> list;
        for (const auto v : values) list.push_back(static_cast<int>(v));
        return list;
    };
    EXPECT_EQ(listOf(EnumValues<WEAPON>()).size(), 10u);
    EXPECT_EQ(listOf(EnumValues<DEFENSE>()).size(), 3u);
    EXPECT_EQ(listOf(EnumValues<SUPPORT>()).size(), 4u);
    EXPECT_EQ(listOf(EnumValues<KIND_OF_UPGRADE>()).size(), 20u);
    EXPECT_EQ(listOf(EnumValues<REWARD>()).size(), 56u);
    EXPECT_EQ(listOf(EnumValues<SOUND>()).size(), 45u);
    const std::vector<int> weapons = listOf(EnumValues<WEAPON>());
    // EnumIndex must agree with the order of EnumValues, so that a list built per value can be
    // indexed by the enum itself.
    for (const WEAPON w : EnumValues<WEAPON>()) EXPECT_EQ(weapons[EnumIndex(w)], static_cast<int>(w));  // from 0
}

// The check-in rewards lie in one unbroken run after the first twenty values, 0 to 19, so day 1 is
// value 20 and day 36 is value 55, the last one. Inserting a reward before or inside the run
// breaks this rule.
TEST(EnumNames, CheckInDayIsValueNineteenPlusDay) {
    for (int d = 1; d <= TheEnumManager::kCheckInDays; ++d) {
        const auto reward = TheEnumManager::CheckInReward(d);
        ASSERT_TRUE(reward) << d;
        EXPECT_EQ(static_cast<int>(*reward), 19 + d);
        // The closing underscore keeps day 1 from also matching the names of days 10 to 19.
        const std::string prefix = "check_in_d" + std::to_string(d) + "_";
        EXPECT_EQ(EnumName(*reward).substr(0, prefix.size()), prefix);
    }
    // Days count from 1, so 0 and the day after the last one both give no reward.
    EXPECT_FALSE(TheEnumManager::CheckInReward(0));
    EXPECT_FALSE(TheEnumManager::CheckInReward(37));
}

}  // namespace
}  // namespace lb
