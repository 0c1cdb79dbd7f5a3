// The shipped definition data loads, and every kind of fault in a file stops the load with
// the one line that names the file, the field and the problem.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "progress/ContentLoader.h"
#include "support/TestAssets.h"

namespace lb {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The baked data folder itself, which the tests only read. A test that changes a file works on the
// copy made by ContentCopy.
fs::path ShippedDataDir() {
    return test::BakedAssetDir() / "data";
}

// Parsing throws on malformed or empty input, and an exception ends the running test as failed. So
// a row that names a wrong file for its edit fails with that exception and does not reach the
// loader.
json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    return json::parse(in);
}

// Replaces the whole file with exactly these bytes, which need not be valid JSON; the rows for
// broken syntax and repeated keys rely on that. The stream closes on return, so the text is
// written out before the loader opens the file.
void WriteText(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// A change made to a fresh copy of the shipped data.
using Change = std::function<void(const fs::path& dir)>;

// Builds a change but touches no file: reading, editing and writing happen when the returned
// function is called with a folder. The file name and the edit are captured by value, because the
// rows of kBrokenCases keep the function long after the arguments are gone. The edit gets the root
// by reference, so it can replace the whole document as well as a field. Entries of a list keep
// their order in the rewritten file, which the index in an expected line depends on.
Change Edit(const std::string& file, std::function<void(json&)> edit) {
    return [file, edit](const fs::path& dir) {
        json doc = ReadJson(dir / file);
        edit(doc);
        WriteText(dir / file, doc.dump(2));
    };
}

// Returns a reference into `list`, so an assignment to the result changes the document that Edit
// writes back. Use it before adding or removing entries of the list, which can invalidate it. The
// first match wins.
json& FindBy(json& list, const char* key, const std::string& member) {
    for (json& e : list)
        if (e.contains(key) && e[key] == member) return e;
    // Reached when no entry holds the member at its own top level: some records may keep the key
    // inside ORIGINAL_DATA. The entry returned is still the outer one, so callers address fields
    // the same way in both cases.
    for (json& e : list)
        if (e.contains("ORIGINAL_DATA") && e["ORIGINAL_DATA"][key] == member) return e;
    // A member that is not found must stop the test here. Without the throw there would be no
    // entry to return, and the row would have nothing to break.
    throw std::runtime_error("no " + member + " in the shipped data");
}

// A complete level record with no hat, weapon or shield and every chance at 0, so that in the rows
// using it the zombie kind is what the loader has to judge, not a missing field or odd gear.
json LevelZombie(const std::string& kind) {
    return {{"ZOMBIE", kind},        {"eHat", "NO_HAT"},         {"fPercent_HasHat", 0.0},
            {"eWeapon", "NO_WEAPON"}, {"fPercent_HasWeapon", 0.0}, {"eShield", "NO_SHIELD"},
            {"fPercent_HasShield", 0.0}};
}

// Gives each test its own writable copy of the data in `dir_`, filled before the body runs and
// removed after it, so a change made by one test is not seen by the next. The process id and the
// test name in the folder name keep test processes running side by side apart.
class ContentCopy : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterised test has a slash in its name, as in StopsWithOneLine/ZeroSpeed, which
        // would make a nested folder path. It becomes StopsWithOneLine_ZeroSpeed.
        for (char& c : name) c = c == '/' ? '_' : c;
        dir_ = fs::temp_directory_path() / ("lb_content_" + std::to_string(::getpid()) + "_" + name);
        // A run that ended before TearDown can leave a folder with this name. It has to go first,
        // because the copy below does not overwrite and would throw on a file that already exists.
        // The recursive option brings the `levels` folder along.
        fs::remove_all(dir_);
        fs::copy(ShippedDataDir(), dir_, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST(ContentLoader, ShippedDataLoads) {
    const ContentLoader::Result r = ContentLoader::Load(ShippedDataDir());
    // An assertion that ends the test, because `definitions` is null after a failed load and is
    // dereferenced next.
    ASSERT_TRUE(r.ok()) << r.error;
    // The summary is compared as one text, so adding or removing a record of a counted kind in the
    // shipped data means changing these numbers too.
    EXPECT_EQ(r.definitions->Summary(),
              "content ok: 14 zombies, 45 levels + default, 10 guns, 3 defenses, 4 supports, 20 upgrades, "
              "56 rewards, 6 shop packs, 4 game-info records; TOTAL_LEVEL_IN_GAME 45, eMode Release");
    EXPECT_EQ(r.definitions->GAME_CONFIG->KEY_FOR_ENCRYPTION, "brizentolmaks56788765");
}

// With no folder to look into, the line starts with the path as it was passed in. Faults inside a
// folder are named by the file's path relative to it, as in the rows of kBrokenCases.
TEST(ContentLoader, MissingFolderIsOneLine) {
    const ContentLoader::Result r = ContentLoader::Load("/nonexistent/lb-data");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error, "/nonexistent/lb-data: (root): is not a folder");
}

// One way to break the data and the line it must produce. The name also becomes part of the test's
// name, so it must be unique and made of letters, digits and underscores.
struct BrokenCase {
    const char* name;
    Change change;
    std::string expected;   // the whole line, or its start when `prefix`
    // Rows that leave this out are compared in full. The rows with invalid JSON set it, as their
    // messages run on past the expected text.
    bool prefix = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenContent : public ContentCopy, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenContent, StopsWithOneLine) {
    // The copy is still as shipped at this point, so the row's change is the only difference the
    // loader can meet.
    GetParam().change(dir_);
    const ContentLoader::Result r = ContentLoader::Load(dir_);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.definitions, nullptr);
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    // The limit covers the whole line, file and field included. In the LongMemberName row a name
    // of 5000 characters is quoted as its first 76 followed by "...", which keeps the line well
    // below 300.
    EXPECT_LE(r.error.size(), 300u) << "a bad value is quoted in part only";
    if (GetParam().prefix)
        EXPECT_EQ(r.error.substr(0, GetParam().expected.size()), GetParam().expected) << r.error;
    else
        EXPECT_EQ(r.error, GetParam().expected);
}

// Each row expects a single line: the file relative to the data folder, the field, then the
// problem. A list entry is named by its member, as in `zombie_3.iHpBase`, but by its index where
// the naming field itself is at fault, as in `[2].eZombie`. Rows that use an index such as `d[0]`,
// or expect one, depend on the order of the shipped lists, so reordering those files means
// updating the rows.
const BrokenCase kBrokenCases[] = {
    // Types and member names.
    {"UnknownZombieMember", Edit("zombies.json", [](json& d) { d[2]["eZombie"] = "zombie_99"; }),
     "zombies.json: [2].eZombie: unknown ZOMBIE member \"zombie_99\""},
    {"UnknownHatMember",
     Edit("levels/Level_4.json", [](json& d) { d["LIST_ZOMBIE_IN_LEVEL"][0]["eHat"] = "Hat_Cowboy"; }),
     "levels/Level_4.json: LIST_ZOMBIE_IN_LEVEL[0].eHat: unknown HAT_OF_ZOMBIE member \"Hat_Cowboy\""},
    {"WrongType", Edit("guns.json", [](json& d) { FindBy(d, "eWeapon", "ak47")["iAmmoInMagazine"] = "thirty"; }),
     "guns.json: ak47.iAmmoInMagazine: must be an integer, got string \"thirty\""},
    {"FractionForInteger", Edit("supports.json", [](json& d) { FindBy(d, "_support", "grenade")["iPrice"] = 2.5; }),
     "supports.json: grenade.iPrice: must be an integer, got number 2.5"},
    {"BoolAsNumber", Edit("zombies.json", [](json& d) { FindBy(d, "eZombie", "ruoi")["bIsFlying"] = 1; }),
     "zombies.json: ruoi.bIsFlying: must be true or false, got number 1"},
    {"IntegerOverflow", Edit("rewards.json", [](json& d) { d[0]["iValue"] = 5000000000LL; }),
     "rewards.json: ads_free_gem.iValue: must fit a 32-bit integer, got 5000000000"},
    {"RootNotAList", Edit("upgrades.json", [](json& d) { d = json::object(); }),
     "upgrades.json: (root): must be a list, got an object"},
    {"MissingField", Edit("zombies.json", [](json& d) { FindBy(d, "eZombie", "zombie_3").erase("iHpBase"); }),
     "zombies.json: zombie_3.iHpBase: missing field"},
    {"MissingNestedField",
     Edit("defenses.json", [](json& d) { FindBy(d, "eDefense", "metal")["ORIGINAL_DATA"].erase("eLevel"); }),
     "defenses.json: metal.ORIGINAL_DATA.eLevel: missing field"},
    {"MisspeltField", Edit("zombies.json", [](json& d) { FindBy(d, "eZombie", "dog")["fspeed"] = 2.0; }),
     "zombies.json: dog.fspeed: unknown field"},
    {"BadSpriteName", Edit("upgrades.json", [](json& d) { d[0]["sprIcon"] = "upgrade_freeze_time50"; }),
     "upgrades.json: freeze_time50.sprIcon: must be a sprite name \"<atlas>/<sprite>\", got \"upgrade_freeze_time50\""},
    // Ranges.
    {"NegativeHitPoints", Edit("zombies.json", [](json& d) { FindBy(d, "eZombie", "zombie_3")["iHpBase"] = -5; }),
     "zombies.json: zombie_3.iHpBase: must be positive and at most 1000000, got -5"},
    {"ZeroSpeed", Edit("zombies.json", [](json& d) { FindBy(d, "eZombie", "zombie_1")["fSpeed"] = 0; }),
     "zombies.json: zombie_1.fSpeed: must be positive and at most 50, got 0"},
    {"NegativeReload",
     Edit("guns.json", [](json& d) { FindBy(d, "eWeapon", "m16")["fTimeloadOrBullet"] = -0.1; }),
     "guns.json: m16.fTimeloadOrBullet: must be positive and at most 60, got -0.1"},
    {"ZeroDefensePoints", Edit("defenses.json", [](json& d) { FindBy(d, "eDefense", "home")["iBaseDefense"] = 0; }),
     "defenses.json: home.iBaseDefense: must be positive and at most 1000000, got 0"},
    {"ProbabilityAboveOne",
     Edit("levels/Level_4.json", [](json& d) { d["LIST_ZOMBIE_IN_LEVEL"][0]["fPercent_HasHat"] = 1.5; }),
     "levels/Level_4.json: LIST_ZOMBIE_IN_LEVEL[0].fPercent_HasHat: must be between 0 and 1, got 1.5"},
    {"NegativeProbability",
     Edit("levels/Level_20.json", [](json& d) { d["LIST_ZOMBIE_IN_LEVEL"][1]["fPercent_HasShield"] = -0.2; }),
     "levels/Level_20.json: LIST_ZOMBIE_IN_LEVEL[1].fPercent_HasShield: must be between 0 and 1, got -0.2"},
    {"SpecialChanceAboveHundred", Edit("levels/Level_9.json", [](json& d) { d["iConfigSpecialStatus"] = 150; }),
     "levels/Level_9.json: iConfigSpecialStatus: must be between 0 and 100, got 150"},
    {"FallingDamage",
     Edit("guns.json",
          [](json& d) { FindBy(d, "eWeapon", "bazoka")["LIST_DAMAGE"] = {10, 20, 30, 25, 40, 50, 60}; }),
     "guns.json: bazoka.LIST_DAMAGE[3]: must not be below the entry before it (30), got 25"},
    {"StockAboveMaximum",
     Edit("guns.json",
          [](json& d) {
              // Both numbers are set here so that the expected line does not depend on the shipped
              // maximum: a stock of 99999 against a limit of 1200. `ak` must be a reference, or
              // the edits would go to a copy.
              json& ak = FindBy(d, "eWeapon", "ak47");
              ak["iMaxAmmo"] = 1200;
              ak["ORIGINAL_DATA"]["iCurrentAmmo"] = 99999;
          }),
     "guns.json: ak47.ORIGINAL_DATA.iCurrentAmmo: must not exceed iMaxAmmo 1200, got 99999"},
    // Bounds on what a battle can take: counts and times.
    {"NoWaves", Edit("levels/Level_1.json", [](json& d) { d["iTotalWave"] = 0; }),
     "levels/Level_1.json: iTotalWave: must be between 1 and 50, got 0"},
    {"EndlessReload",
     Edit("zombies.json", [](json& d) { FindBy(d, "eZombie", "zombie_2")["fReloadAttackTime"] = 2147483648.0; }),
     "zombies.json: zombie_2.fReloadAttackTime: must be positive and at most 60, got 2147483648.0"},
    {"HugeMagazine", Edit("guns.json", [](json& d) { FindBy(d, "eWeapon", "m134")["iAmmoInMagazine"] = 2000000; }),
     "guns.json: m134.iAmmoInMagazine: must be positive and at most 10000, got 2000000"},
    {"FarRange", Edit("supports.json", [](json& d) { FindBy(d, "_support", "big_bomb")["fRange"] = 1e30; }),
     "supports.json: big_bomb.fRange: must be positive and at most 20, got 1e+30"},
    {"SaleAboveAll", Edit("shop.json", [](json& d) { d[2]["iPrecentSale"] = 250; }),
     "shop.json: pack_3.iPrecentSale: must be between 0 and 100, got 250"},
    // A value too long for a line is quoted in part.
    {"LongMemberName", Edit("zombies.json", [](json& d) { d[1]["eZombie"] = std::string(5000, 'z'); }),
     "zombies.json: [1].eZombie: unknown ZOMBIE member \"" + std::string(76, 'z') + "..."},
    {"LongBadValue", Edit("guns.json", [](json& d) { FindBy(d, "eWeapon", "ak47")["iMaxAmmo"] = std::string(300, '9'); }),
     "guns.json: ak47.iMaxAmmo: must be an integer, got string \"" + std::string(76, '9') + "..."},
    {"ShortKeyText", Edit("game.json", [](json& d) { d["KEY_FOR_ENCRYPTION"] = "short"; }),
     "game.json: KEY_FOR_ENCRYPTION: must be at least 16 bytes long, got 5"},
    // List lengths and complete sets.
    {"ShortDamageList", Edit("guns.json", [](json& d) { FindBy(d, "eWeapon", "shotgun")["LIST_DAMAGE"].erase(6); }),
     "guns.json: shotgun.LIST_DAMAGE: must have 7 entries, got 6"},
    {"LongUpgradePriceList",
     Edit("guns.json", [](json& d) { FindBy(d, "eWeapon", "m134")["LIST_UPGRADE_PRICE"].push_back(999); }),
     "guns.json: m134.LIST_UPGRADE_PRICE: must have 6 entries, got 7"},
    {"MissingWeapon", Edit("guns.json", [](json& d) { d.erase(d.size() - 1); }),
     "guns.json: (root): no entry for WEAPON member bazoka"},
    {"DuplicateReward", Edit("rewards.json", [](json& d) { d[7]["eReward"] = "ads_free_gem"; }),
     "rewards.json: [7].eReward: ads_free_gem is listed twice (first at [0])"},
    {"AdvertIsNoGemPack", Edit("shop.json", [](json& d) { d[5]["eKindOfIap"] = "watch_ad_to_free_gem"; }),
     "shop.json: [5].eKindOfIap: watch_ad_to_free_gem is the advert's free gems, not a gem pack"},
    // Levels against the zombie kinds.
    {"LevelListsUnknownKind",
     Edit("levels/Level_3.json", [](json& d) { d["LIST_ZOMBIE_IN_LEVEL"][1]["ZOMBIE"] = "zombie_7"; }),
     "levels/Level_3.json: LIST_ZOMBIE_IN_LEVEL[1].ZOMBIE: unknown ZOMBIE member \"zombie_7\""},
    {"LevelListsUndefinedKind",
     [](const fs::path& dir) {
         // Edit only returns a function, so each one is called with `dir` on the spot. The index
         // must be that of dog in the shipped list.
         Edit("zombies.json", [](json& d) { d.erase(6); })(dir);  // drops dog
         // Dog is still a known ZOMBIE member, so it passes the check that stops zombie_7 in the
         // row above and fails for want of a definition. The list is replaced whole, with a
         // defined kind at [0], which puts the fault at [1].
         Edit("levels/Level_2.json",
              [](json& d) { d["LIST_ZOMBIE_IN_LEVEL"] = {LevelZombie("zombie_1"), LevelZombie("dog")}; })(dir);
     },
     "levels/Level_2.json: LIST_ZOMBIE_IN_LEVEL[1].ZOMBIE: dog has no definition in zombies.json"},
    {"BossOnlyLevel",
     Edit("levels/Level_5.json", [](json& d) { d["LIST_ZOMBIE_IN_LEVEL"] = {LevelZombie("boss_mug")}; }),
     "levels/Level_5.json: LIST_ZOMBIE_IN_LEVEL: lists only boss kinds; a level needs at least one kind that is not "
     "a boss"},
    {"EmptyLevel", Edit("levels/Level_6.json", [](json& d) { d["LIST_ZOMBIE_IN_LEVEL"] = json::array(); }),
     "levels/Level_6.json: LIST_ZOMBIE_IN_LEVEL: must list at least one zombie kind"},
    {"BossTemplateOfAWalker",
     Edit("levels/Level_10.json", [](json& d) { d["prefabBoss"] = "Templates/Zombies/zombie_6"; }),
     "levels/Level_10.json: prefabBoss: \"Templates/Zombies/zombie_6\" is not the template of a boss kind in "
     "zombies.json"},
    {"RepeatedKindWithOtherGear",
     Edit("levels/Level_12.json",
          [](json& d) {
              // A copy, not a reference, so the first record keeps its own hat chance and the two
              // differ. Appended to the five shipped records, the copy lands at [5], the index in
              // the expected line.
              json other = d["LIST_ZOMBIE_IN_LEVEL"][0];
              other["fPercent_HasHat"] = 0.9;
              d["LIST_ZOMBIE_IN_LEVEL"].push_back(other);
          }),
     "levels/Level_12.json: LIST_ZOMBIE_IN_LEVEL[5]: repeats zombie_1 with other equipment; only the first record's "
     "equipment would be used"},
    // The default weapon and defense.
    {"DefaultWeaponNotFirst",
     Edit("guns.json", [](json& d) { std::swap(d[0], d[1]); }),
     "guns.json: fn_p90.ORIGINAL_DATA.bIsDefaultGun: the first weapon of the list must be the default weapon"},
    {"DefaultWeaponWithStockSpendingHand",
     Edit("guns.json", [](json& d) { d[0]["objPrefabHand"] = "Templates/Hands/Gun_Normal/shotgun"; }),
     "guns.json: shotgun.objPrefabHand: the default weapon must use the Gun_Shotgun hand, the only one that spares "
     "its stock; got Gun_Normal"},
    {"SecondDefaultWeapon",
     Edit("guns.json", [](json& d) { FindBy(d, "eWeapon", "m16")["ORIGINAL_DATA"]["bIsDefaultGun"] = true; }),
     "guns.json: m16.ORIGINAL_DATA.bIsDefaultGun: only one weapon can be the default one, and shotgun already is"},
    {"DefaultWeaponLocked",
     Edit("guns.json",
          [](json& d) {
              // Both flags are cleared because a weapon that is locked but still equipped breaks a
              // second rule, the one tested by LockedWeaponEquipped. This leaves the default
              // weapon's lock as the one fault.
              d[0]["ORIGINAL_DATA"]["bUnlocked"] = false;
              d[0]["ORIGINAL_DATA"]["bEquiped"] = false;
          }),
     "guns.json: shotgun.ORIGINAL_DATA.bUnlocked: the default weapon must start unlocked"},
    {"LockedWeaponEquipped",
     Edit("guns.json", [](json& d) { FindBy(d, "eWeapon", "ak47")["ORIGINAL_DATA"]["bEquiped"] = true; }),
     "guns.json: ak47.ORIGINAL_DATA.bEquiped: a locked weapon cannot start equipped"},
    {"UnknownHand",
     Edit("guns.json", [](json& d) { FindBy(d, "eWeapon", "m16")["objPrefabHand"] = "Templates/Hands/Gun_Laser/m16"; }),
     "guns.json: m16.objPrefabHand: unknown hand class \"Gun_Laser\""},
    {"HomeNotStartingDefense",
     Edit("defenses.json", [](json& d) { FindBy(d, "eDefense", "home")["ORIGINAL_DATA"]["bDefault"] = false; }),
     "defenses.json: home.ORIGINAL_DATA.bDefault: home must be the starting defense"},
    // Files.
    {"InvalidJson", [](const fs::path& dir) { WriteText(dir / "shop.json", "[{\"eKindOfIap\": \"pack_1\",]"); },
     "shop.json: (root): not valid JSON: parse error at line 1", true},
    {"DuplicateKey",
     [](const fs::path& dir) {
         // Written as raw text because a json object holds a key once, so a repeated field cannot
         // be made through Edit.
         WriteText(dir / "price_unit_config.json",
                   "{\"fUnitPriceGem_Damage\": 1.0, \"fUnitPriceGem_Defense\": 0.5, \"fUnitPriceGem_Damage\": 9.0}");
     },
     "price_unit_config.json: fUnitPriceGem_Damage: is given twice in one object; give each field once"},
    {"DuplicateKeyInAListEntry",
     [](const fs::path& dir) {
         // The array is put together by hand from the shipped entries, so that one of them can
         // repeat a key while the others stay valid.
         const json d = ReadJson(dir / "zombies.json");
         std::string text = "[";
         for (size_t i = 0; i < d.size(); ++i) {
             std::string entry = d[i].dump();
             // The compact dump starts with "{", so position 1 is just inside the object: the
             // entry becomes {"iHpBase": 1, ...} with its own iHpBase still further on. The
             // expected line names the entry by its index, [3], not by its kind.
             if (i == 3) entry.insert(1, "\"iHpBase\": 1, ");
             // Puts a comma before each entry but the first, since a trailing one would be a
             // syntax error and hide the repeated key.
             text += (i ? "," : "") + entry;
         }
         WriteText(dir / "zombies.json", text + "]");
     },
     "zombies.json: [3].iHpBase: is given twice in one object; give each field once"},
    {"TooLargeFile",
     [](const fs::path& dir) { WriteText(dir / "rewards.json", "[" + std::string(5 << 20, ' ') + "]"); },
     "rewards.json: (root): cannot be read: it is larger than 4 MiB"},
    {"LongJsonError", [](const fs::path& dir) { WriteText(dir / "shop.json", "[\"" + std::string(3000, 'x')); },
     "shop.json: (root): not valid JSON: ", true},
    {"MissingFile", [](const fs::path& dir) { fs::remove(dir / "upgrades.json"); },
     "upgrades.json: (root): file is missing"},
    {"MissingLevelFile", [](const fs::path& dir) { fs::remove(dir / "levels/Level_12.json"); },
     "levels/Level_12.json: (root): file is missing"},
    {"MissingDefaultLevel", [](const fs::path& dir) { fs::remove(dir / "levels/Level_default.json"); },
     "levels/Level_default.json: (root): file is missing"},
    {"LevelBeyondTotal",
     [](const fs::path& dir) { fs::copy_file(dir / "levels/Level_45.json", dir / "levels/Level_46.json"); },
     "levels/Level_46.json: (root): level 46 is beyond TOTAL_LEVEL_IN_GAME 45 of game.json"},
    {"BadLevelFileName",
     [](const fs::path& dir) { fs::copy_file(dir / "levels/Level_1.json", dir / "levels/Level_01.json"); },
     "levels/Level_01.json: (root): a level file is named Level_<number>.json or Level_default.json"},
    {"TotalBelowShippedLevels", Edit("game.json", [](json& d) { d["TOTAL_LEVEL_IN_GAME"] = 40; }),
     "levels/Level_41.json: (root): level 41 is beyond TOTAL_LEVEL_IN_GAME 40 of game.json"},
};

// Makes one test of each row and names it after the row instead of its index, so a single case can
// be picked with a filter such as `*ZeroSpeed`. A new row needs nothing more than its place in the
// table.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenContent, ::testing::ValuesIn(kBrokenCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lb
