// The record's XML: the exact text written, and the reading rules (by name, unknown skipped,
// missing keeps the construction value, a bad value fails the whole read).
#include <string>

#include <gtest/gtest.h>

#include "progress/PlayerDataXml.h"

namespace lb {
namespace {

// Pins the text form of the player record from both sides: the exact output of Write, and how Read
// treats reordered, missing, unknown, repeated and malformed elements. SmallRecord feeds both the
// byte-for-byte comparison and the round trip, so a change to it must be matched in
// kSmallRecordXml. Doc wraps a fragment in the root element, so a case spells out just the fields
// it is about. Read hands back data and error; data is tested before it is dereferenced, and error
// is streamed into the failure message.
ThePlayerData SmallRecord() {
    ThePlayerData d;
    d.CURRENT_DIFFICUFT = DIFFICUFT::normal;
    d.iCurrentLevel = 3;
    // Below zero, so the text shows that the sign is written and that nothing clamps the value.
    d.iGem = -5;
    d.LIST_STAR = {3, 1};
    // The values are positional and follow the WeData elements in the text below: unlocked true,
    // equipped false, 120 rounds, 0 in the magazine, default gun false. LIST_DEFENSE stays empty,
    // so that one text holds both filled lists and a self-closed one.
    d.LIST_WEAPON.push_back({WEAPON::colt_python, ITEM_LEVEL::level_3, true, false, 120, 0, false});
    d.LIST_UPGRADE.push_back({KIND_OF_UPGRADE::posion_damage50, true});
    d.LIST_SUPPORT.push_back({SUPPORT::big_bomb, 2});
    return d;
}

// Compared byte for byte, so the two-space indent, the element order and the final newline are all
// part of the check. Fields that SmallRecord leaves alone appear too, with their construction
// values: bFirstGame false, iCurrentDay -1.
constexpr const char* kSmallRecordXml =
    R"(<?xml version="1.0" encoding="utf-8"?>
<ThePlayerData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <CURRENT_DIFFICUFT>normal</CURRENT_DIFFICUFT>
  <bFirstGame>false</bFirstGame>
  <iCurrentLevel>3</iCurrentLevel>
  <iGem>-5</iGem>
  <LIST_STAR>
    <int>3</int>
    <int>1</int>
  </LIST_STAR>
  <LIST_WEAPON>
    <WeData>
      <eWeapon>colt_python</eWeapon>
      <eLevel>level_3</eLevel>
      <bUnlocked>true</bUnlocked>
      <bEquiped>false</bEquiped>
      <iCurrentAmmo>120</iCurrentAmmo>
      <iCurrentAmmoInMagazin>0</iCurrentAmmoInMagazin>
      <bIsDefaultGun>false</bIsDefaultGun>
    </WeData>
  </LIST_WEAPON>
  <LIST_DEFENSE />
  <LIST_UPGRADE>
    <Updata>
      <eUpgrade>posion_damage50</eUpgrade>
      <bEquiped>true</bEquiped>
    </Updata>
  </LIST_UPGRADE>
  <LIST_SUPPORT>
    <SuData>
      <_support>big_bomb</_support>
      <iCurrentValue>2</iCurrentValue>
    </SuData>
  </LIST_SUPPORT>
  <iCurrentDay>-1</iCurrentDay>
  <iCheckInDay>0</iCheckInDay>
  <iCheckInMonth>0</iCheckInMonth>
  <iCheckInYear>0</iCheckInYear>
</ThePlayerData>
)";

TEST(SaveFormat, WritesTheFixedLayout) { EXPECT_EQ(PlayerDataXml::Write(SmallRecord()), kSmallRecordXml); }

TEST(SaveFormat, FreshRecordWritesEveryListSelfClosed) {
    const std::string xml = PlayerDataXml::Write(ThePlayerData());
    // The search text holds the indent, the space before the slash and the newline, so an empty
    // list that is left out or written as an open and close pair fails.
    for (const char* list : {"LIST_STAR", "LIST_WEAPON", "LIST_DEFENSE", "LIST_UPGRADE", "LIST_SUPPORT"})
        EXPECT_NE(xml.find(std::string("  <") + list + " />\n"), std::string::npos) << list;
    EXPECT_NE(xml.find("<iGem>200</iGem>"), std::string::npos);
    EXPECT_NE(xml.find("<iCurrentDay>-1</iCurrentDay>"), std::string::npos);
    EXPECT_EQ(xml.find('\r'), std::string::npos);
    // With start position 0, rfind can match at index 0 and nowhere else, which makes this a
    // starts-with test.
    EXPECT_EQ(xml.rfind("<?xml", 0), 0u);  // no byte-order mark
}

TEST(SaveFormat, WriteThenReadGivesAnEqualRecord) {
    ThePlayerData d = SmallRecord();
    // The scalars are moved off their construction values: a field lost on the way would come back
    // with that value, and the comparison at the end would not notice.
    d.bFirstGame = true;
    d.iCurrentDay = 12;
    d.iCheckInDay = 31;
    d.iCheckInMonth = 12;
    d.iCheckInYear = 2025;
    d.LIST_STAR = {1, 3, 2, 2, 1};
    // Out of key order on purpose: the order of the lists is part of the record.
    d.LIST_WEAPON.push_back({WEAPON::stun_gun, ITEM_LEVEL::level_7, true, true, 2147483647, 9, false});
    // Ammo of -1 here and 2147483647 in the entry above cover a negative value and the top of the
    // int range.
    d.LIST_WEAPON.push_back({WEAPON::shotgun, ITEM_LEVEL::level_1, true, true, -1, 0, true});
    d.LIST_DEFENSE.push_back({DEFENSE::thorn, ITEM_LEVEL::level_4, false, true, true});
    d.LIST_DEFENSE.push_back({DEFENSE::home, ITEM_LEVEL::level_2, true, true, true});
    d.LIST_UPGRADE.push_back({KIND_OF_UPGRADE::freeze_time50, false});
    d.LIST_SUPPORT.push_back({SUPPORT::grenade, 0});
    const auto back = PlayerDataXml::Read(PlayerDataXml::Write(d));
    ASSERT_TRUE(back.data) << back.error;
    EXPECT_EQ(*back.data, d);
}

// Adds a bare root without declaration or namespace attributes; Read needs neither, as the
// successful cases show.
std::string Doc(const std::string& inner) { return "<ThePlayerData>" + inner + "</ThePlayerData>"; }

TEST(SaveFormat, MissingAndUnknownElements) {
    const auto r = PlayerDataXml::Read(
        Doc("<iCurrentLevel>4</iCurrentLevel><Nickname>zed</Nickname>"
            "<LIST_STAR><int>2</int><long>9</long><int> 3 </int></LIST_STAR>"
            "<LIST_WEAPON><WeData><eWeapon>m16</eWeapon><Skin>gold</Skin></WeData><Other/></LIST_WEAPON>"));
    ASSERT_TRUE(r.data) << r.error;
    EXPECT_EQ(r.data->iGem, 200);  // missing: construction value
    EXPECT_EQ(r.data->iCurrentDay, -1);
    EXPECT_EQ(r.data->iCurrentLevel, 4);
    // The item named long is skipped, not taken as a star, and the spaces around 3 are dropped: 2,
    // 9, 3 in the text gives {2, 3}.
    EXPECT_EQ(r.data->LIST_STAR, (std::vector<int>{2, 3}));
    // Just the WeData element becomes an entry. Other adds nothing, and the unknown Skin inside
    // the item does not spoil it.
    ASSERT_EQ(r.data->LIST_WEAPON.size(), 1u);
    EXPECT_EQ(r.data->LIST_WEAPON[0].eWeapon, WEAPON::m16);
    EXPECT_EQ(r.data->LIST_WEAPON[0].eLevel, ITEM_LEVEL::level_1);  // missing inside an item too
}

TEST(SaveFormat, LayoutAndFieldOrderDoNotMatter) {
    // The fields stand in the reverse of the order Write uses, with blank lines before the root,
    // spaces inside its tag and line breaks around the 77.
    const auto r = PlayerDataXml::Read(
        "\n\n<ThePlayerData   >\t<iCheckInYear>2024</iCheckInYear>  <iGem>\n  77\n</iGem>"
        "<CURRENT_DIFFICUFT>nightmare</CURRENT_DIFFICUFT></ThePlayerData>");
    ASSERT_TRUE(r.data) << r.error;
    EXPECT_EQ(r.data->iGem, 77);
    EXPECT_EQ(r.data->iCheckInYear, 2024);
    EXPECT_EQ(r.data->CURRENT_DIFFICUFT, DIFFICUFT::nightmare);
}

TEST(SaveFormat, ARepeatedFieldKeepsItsFirstValue) {
    const auto r = PlayerDataXml::Read(Doc("<iGem>5</iGem><iGem>6</iGem>"));
    ASSERT_TRUE(r.data) << r.error;
    EXPECT_EQ(r.data->iGem, 5);
}

// name becomes the suffix of the test's name, so it must be unique and hold no spaces or
// punctuation. errorPart is a piece the error must contain, mostly the element at fault, which
// leaves the rest of the wording free to change.
struct BadCase {
    const char* name;
    std::string xml;
    const char* errorPart;
};

class SaveFormatBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(SaveFormatBad, FailsTheWholeRead) {
    const auto r = PlayerDataXml::Read(GetParam().xml);
    // No partly filled record comes back, even when good values precede the bad one:
    // UnknownDifficulty has a valid iGem of 900 first, and the weapon list case a valid m16.
    EXPECT_FALSE(r.data);
    EXPECT_NE(r.error.find(GetParam().errorPart), std::string::npos) << r.error;
}

// An element that is present but empty is an error, unlike a missing one, which keeps its
// construction value. 2147483648 is one past the largest int. WrongRoot is well-formed and fails
// on the root's name, while plain text, a cut-off document and empty input fail earlier, as XML.
INSTANTIATE_TEST_SUITE_P(
    SaveFormat, SaveFormatBad,
    ::testing::Values(
        BadCase{"UnknownDifficulty", Doc("<iGem>900</iGem><CURRENT_DIFFICUFT>hard</CURRENT_DIFFICUFT>"),
                "CURRENT_DIFFICUFT"},
        BadCase{"MemberNameIsCaseSensitive", Doc("<CURRENT_DIFFICUFT>Easy</CURRENT_DIFFICUFT>"), "Easy"},
        BadCase{"UnknownWeaponInsideAList",
                Doc("<LIST_WEAPON><WeData><eWeapon>m16</eWeapon></WeData><WeData><eWeapon>laser</eWeapon>"
                    "</WeData></LIST_WEAPON>"),
                "WeData/eWeapon"},
        BadCase{"UnknownSupport", Doc("<LIST_SUPPORT><SuData><_support>nuke</_support></SuData></LIST_SUPPORT>"),
                "_support"},
        BadCase{"NotANumber", Doc("<iGem>12a</iGem>"), "iGem"},
        BadCase{"EmptyNumber", Doc("<iGem />"), "iGem"},
        BadCase{"NumberTooBig", Doc("<iGem>2147483648</iGem>"), "iGem"},
        BadCase{"BadStar", Doc("<LIST_STAR><int>1</int><int>x</int></LIST_STAR>"), "LIST_STAR"},
        BadCase{"BadBoolean", Doc("<bFirstGame>yes</bFirstGame>"), "bFirstGame"},
        BadCase{"WrongRoot", "<PlayerData><iGem>1</iGem></PlayerData>", "root"},
        BadCase{"NotXml", "iGem=200", "XML"},
        BadCase{"Truncated", "<ThePlayerData><iGem>200</iGem>", "XML"},
        BadCase{"Empty", "", "XML"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFormat, NumberEdges) {
    const auto r = PlayerDataXml::Read(Doc("<iGem>-2147483648</iGem><iCurrentLevel>+7</iCurrentLevel>"
                                           "<bFirstGame> 1 </bFirstGame>"));
    ASSERT_TRUE(r.data) << r.error;
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would give a wider type.
    EXPECT_EQ(r.data->iGem, -2147483647 - 1);
    EXPECT_EQ(r.data->iCurrentLevel, 7);
    // The digit 1 counts as true and the spaces around it are dropped, while a word such as yes is
    // refused in the cases above.
    EXPECT_TRUE(r.data->bFirstGame);
}

}  // namespace
}  // namespace lb
