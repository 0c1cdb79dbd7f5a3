// Shot damage with the star upgrades, and what the loadout copies into a hand on selection.
#include <gtest/gtest.h>

#include "WeaponFixture.h"
#include "progress/UpgradeData.h"

namespace lb::test {
namespace {

// Checks a weapon's damage from its per-level list through the two damage upgrades to the hand
// that fires. GetDamage picks the entry for the level and applies the equipped bonuses. Choosing a
// weapon copies that result into the hand, so upgrades and level must be set before the soldier is
// spawned or the weapon is chosen again.
class WeaponDamageTest : public WeaponBattleTest {
protected:
    void SetUpgrades(bool five, bool ten) {
        upgrades.GetUpgrade(KIND_OF_UPGRADE::weapon_damage5)->bEQUIPED(five);
        upgrades.GetUpgrade(KIND_OF_UPGRADE::weapon_damage_10)->bEQUIPED(ten);
    }
};

struct DamageCase {
    int base;
    bool five, ten;
    int expected;
};

class WeaponDamageTable : public WeaponDamageTest, public ::testing::WithParamInterface<DamageCase> {};

// Single precision truncated towards zero: 1.05 is just under 1.05, so 100 gives 104.
TEST_P(WeaponDamageTable, UpgradesMultiplyInSinglePrecisionAndTruncate) {
    const DamageCase c = GetParam();
    GunData* gun = Gun(WEAPON::ak47);
    // Seven equal entries, so the level cannot influence the result.
    gun->LIST_DAMAGE = {c.base, c.base, c.base, c.base, c.base, c.base, c.base};
    SetUpgrades(c.five, c.ten);
    EXPECT_EQ(gun->GetDamage(ITEM_LEVEL::level_1), c.expected);
    EXPECT_TRUE(Log::Contains("DAMAGE: " + std::to_string(c.expected)));
}

INSTANTIATE_TEST_SUITE_P(Bonuses, WeaponDamageTable,
                         ::testing::Values(DamageCase{100, false, false, 100}, DamageCase{100, true, false, 104},
                                           DamageCase{100, false, true, 110}, DamageCase{100, true, true, 114},
                                           DamageCase{20, true, false, 21}, DamageCase{20, false, true, 22},
                                           DamageCase{20, true, true, 23}, DamageCase{1000, true, false, 1050},
                                           DamageCase{1000, false, true, 1100}, DamageCase{1000, true, true, 1155}));

TEST_F(WeaponDamageTest, DamageIsTakenFromTheWeaponsLevel) {
    GunData* gun = Gun(WEAPON::m16);
    // Distinct entries show which one was read: level_n uses index n - 1, so level_4 gives 4.
    gun->LIST_DAMAGE = {1, 2, 3, 4, 5, 6, 7};
    SetUpgrades(false, false);
    EXPECT_EQ(gun->GetDamage(ITEM_LEVEL::level_1), 1);
    EXPECT_EQ(gun->GetDamage(ITEM_LEVEL::level_4), 4);
    EXPECT_EQ(gun->GetDamage(ITEM_LEVEL::level_7), 7);
}

// Entry 2 = 100 at level_3 with both upgrades: the hand fires for 114.
TEST_F(WeaponDamageTest, ChoosingAWeaponCopiesItsShotParametersIntoTheHand) {
    GunData* gun = Gun(WEAPON::ak47);
    gun->LIST_DAMAGE = {10, 50, 100, 150, 200, 250, 300};
    gun->DATA()->eLevel = ITEM_LEVEL::level_3;
    SetUpgrades(true, true);
    SpawnSoldier({WEAPON::ak47});
    HandOfWeapon* hand = Hand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->iDamageOfGun, 114);
    EXPECT_FLOAT_EQ(hand->fTimeloadOfBullet, gun->fTimeloadOrBullet);
    EXPECT_FLOAT_EQ(hand->fRangeOfGBullet, gun->fRangeOfBullet);
    // The gun holds the name of a resource, while the hand holds the loaded sprite.
    EXPECT_EQ(hand->sprBullet, Resources::Load<Sprite>(gun->sprBullet));
    EXPECT_EQ(hand->vScaleOfBullet, (Vec3{gun->vScaleOfBullet, 0}));
}

// An upgrade bought during the battle counts from the next selection on.
TEST_F(WeaponDamageTest, DamageIsFixedAtSelection) {
    GunData* gun = Gun(WEAPON::ak47);
    gun->LIST_DAMAGE = {100, 100, 100, 100, 100, 100, 100};
    SetUpgrades(false, false);
    Soldier* s = SpawnSoldier({WEAPON::ak47, WEAPON::m16});
    EXPECT_EQ(Hand()->iDamageOfGun, 100);
    SetUpgrades(false, true);
    EXPECT_EQ(Hand()->iDamageOfGun, 100);
    // Choosing the weapon already in the hand is enough to copy again: 100 x 1.1 = 110.
    s->WEAPON_MANAGER.ChooseWeapon(WEAPON::ak47);
    EXPECT_EQ(Hand()->iDamageOfGun, 110);
}

}  // namespace
}  // namespace lb::test
