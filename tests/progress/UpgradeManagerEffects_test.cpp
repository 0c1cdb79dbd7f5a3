// What active upgrades do to weapon damage, defense points and support values, and the unlock
// rules that share the record with them.
#include "ProgressFixture.h"
#include "progress/UnlockReward.h"

namespace lb::test {
namespace {

// Switches upgrades on and off and checks the damage, defense, price and support values computed
// from them, then checks when an unlock shows a reward and when won levels unlock an item. Each
// test begins with a started game, so the managers are bound to one player record. Base values are
// overwritten in the definitions, which keeps the expected numbers independent of the shipped
// data. Set needs a definition for the kind it is given, since the lookup result is used
// unchecked.
class UpgradeEffects : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        StartGame();
    }
    void TearDown() override {
        // The hook is shared by the whole process, and one test stores a lambda that refers to its
        // own local vector. Left in place, it would refer to a dead object in later tests.
        UnlockReward::showPopup = nullptr;
        ProgressTest::TearDown();
    }
    void Set(KIND_OF_UPGRADE k, bool on) { um->GetUpgrade(k)->bEQUIPED(on); }
};

TEST_F(UpgradeEffects, WeaponDamageInSinglePrecision) {
    GunData* gun = wm->GetWeapon(WEAPON::ak47);
    struct Case {
        int base;
        int five, ten, both;
    };
    // The float nearest to 1.05 lies slightly below it, so 100 x 1.05 stays just under 105 and
    // truncates to 104. The cut value goes into the next step: 104 x 1.1 = 114.4 gives 114, where
    // a single cut at the end would give 115. With 1000 the first product rounds to 1050, and 1050
    // x 1.1 gives 1155.
    for (const Case c : {Case{100, 104, 110, 114}, Case{20, 21, 22, 23}, Case{1000, 1050, 1100, 1155}}) {
        // One entry per level, so level_3 reads the third. The zeros around it make a wrong index
        // show up as 0 damage.
        gun->LIST_DAMAGE = {0, 0, c.base, 0, 0, 0, 0};
        // Each round sets both flags, so nothing carries over from the round before.
        for (const auto& [five, ten, expected] :
             {std::tuple{false, false, c.base}, {true, false, c.five}, {false, true, c.ten}, {true, true, c.both}}) {
            Set(KIND_OF_UPGRADE::weapon_damage5, five);
            Set(KIND_OF_UPGRADE::weapon_damage_10, ten);
            EXPECT_EQ(gun->GetDamage(ITEM_LEVEL::level_3), expected) << c.base << " " << five << ten;
        }
    }
    EXPECT_TRUE(Log::Contains("DAMAGE: 1155"));
}

TEST_F(UpgradeEffects, DefensePointsAndTheirUpgradePrice) {
    DefenseData* home = wm->GetDefense(DEFENSE::home);
    DefenseData* metal = wm->GetDefense(DEFENSE::metal);
    home->iBaseDefense = 100;
    metal->iBaseDefense = 50;
    EXPECT_EQ(home->GetDefense(ITEM_LEVEL::level_3), 140);
    EXPECT_EQ(metal->GetDefense(ITEM_LEVEL::level_2), 85);
    Set(KIND_OF_UPGRADE::home_defense15, true);
    Set(KIND_OF_UPGRADE::home_defense25, true);
    // In steps: 140 x 1.15 = 161, and 161 x 1.25 = 201.25. At level_1 the base of 100 counts as it
    // is: 115, then 143.75.
    EXPECT_EQ(home->GetDefense(ITEM_LEVEL::level_3), 201);  // trunc(140 x 1.15 x 1.25)
    EXPECT_EQ(home->GetDefense(ITEM_LEVEL::level_1), 143);  // trunc(143.75)
    EXPECT_EQ(metal->GetDefense(ITEM_LEVEL::level_2), 85);  // another kind's upgrades do nothing

    dm->PRICE_CONFIG = std::make_shared<PriceUnitConfig>();
    dm->PRICE_CONFIG->fUnitPriceGem_Defense = 0.5f;
    // The price follows the points after upgrades, so active upgrades make the next level dearer:
    // half of 201 here, where half of the plain 140 would be 70.
    EXPECT_EQ(home->GetPriceToUpgrade(ITEM_LEVEL::level_3), 100);  // trunc(0.5 x 201)
    EXPECT_EQ(home->GetPriceToUpgrade(ITEM_LEVEL::level_7), 0);
}

TEST_F(UpgradeEffects, SupportValues) {
    for (const auto& s : wm->LIST_SUPPORT) {
        s->iDamage = 10;
        s->fRange = 2.0f;
        s->fEffectTime = 4.0f;
    }
    // Everything is on at once, so a bonus that reached the wrong support would show, for example
    // in the freeze damage, which must stay 10.
    for (const auto k : EnumValues<KIND_OF_UPGRADE>()) Set(k, true);
    const SupportData* grenade = wm->GetSupport(SUPPORT::grenade);
    const SupportData* freeze = wm->GetSupport(SUPPORT::freeze);
    const SupportData* poison = wm->GetSupport(SUPPORT::poison);
    const SupportData* bomb = wm->GetSupport(SUPPORT::big_bomb);
    // 10 x 1.25 = 12.5, truncated to 12; ranges and times are floats and keep their fraction, as
    // in 2.0 x 1.25 = 2.5.
    EXPECT_EQ(grenade->GetDamage(), 12);
    EXPECT_FLOAT_EQ(grenade->GetRange(), 2.5f);
    EXPECT_FLOAT_EQ(grenade->GetTime(), 4.0f);
    EXPECT_EQ(freeze->GetDamage(), 10);
    EXPECT_FLOAT_EQ(freeze->GetRange(), 2.5f);
    EXPECT_FLOAT_EQ(freeze->GetTime(), 6.0f);
    EXPECT_EQ(poison->GetDamage(), 15);
    EXPECT_FLOAT_EQ(poison->GetRange(), 2.5f);
    EXPECT_FLOAT_EQ(poison->GetTime(), 5.0f);
    EXPECT_EQ(bomb->GetDamage(), 12);
    EXPECT_FLOAT_EQ(bomb->GetRange(), 2.0f);  // no upgrade for its range or time
    EXPECT_FLOAT_EQ(bomb->GetTime(), 4.0f);
    Set(KIND_OF_UPGRADE::grenade_damage25, false);
    EXPECT_EQ(grenade->GetDamage(), 10);  // read at every computation, nothing cached
}

TEST_F(UpgradeEffects, UnlockShowsItsRewardOnlyWhenItUnlocks) {
    std::vector<REWARD> shown;
    // A null reward is recorded as ads_free_gem, which the expected list does not hold, so a popup
    // without a reward fails the test too.
    UnlockReward::showPopup = [&](RewardData* r) { shown.push_back(r ? r->eReward : REWARD::ads_free_gem); };
    GunData* m16 = wm->GetWeapon(WEAPON::m16);
    // Locked first, so that the next call is a real change whatever state the shipped data starts
    // in.
    m16->bUNLOCKED(false);
    m16->bUNLOCKED(true);
    m16->bUNLOCKED(true);   // already unlocked: no popup
    m16->bUNLOCKED(false);  // never one for locking
    EXPECT_FALSE(m16->DATA()->bUnlocked);
    DefenseData* thorn = wm->GetDefense(DEFENSE::thorn);
    DefenseData* home = wm->GetDefense(DEFENSE::home);
    thorn->bUNLOCKED(false);
    thorn->bUNLOCKED(true);
    home->bUNLOCKED(false);
    home->bUNLOCKED(true);  // the home has no unlock reward
    EXPECT_EQ(shown, (std::vector<REWARD>{REWARD::unlock_gun_m16, REWARD::unlock_defense_thorn}));
    EXPECT_TRUE(thorn->DATA()->bUnlocked);
}

TEST_F(UpgradeEffects, UnlockByLevelsWon) {
    GunData* gun = wm->GetWeapon(WEAPON::firegun);
    DefenseData* metal = wm->GetDefense(DEFENSE::metal);
    // Written straight into the record entry, which goes around the bUNLOCKED setter.
    gun->DATA()->bUnlocked = false;
    metal->DATA()->bUnlocked = false;
    gun->iLevelToUnlock = metal->iLevelToUnlock = 3;
    gun->bIsOnlyCoinUnlock = metal->bIsOnlyCoinUnlock = false;
    dm->thisPlayerData.LIST_STAR = {1, 1};
    gun->CheckUnlockWithLevel();
    metal->CheckUnlockWithLevel();
    EXPECT_FALSE(gun->bUNLOCKED());
    EXPECT_FALSE(metal->bUNLOCKED());

    // The third entry meets iLevelToUnlock exactly, and that is enough.
    dm->thisPlayerData.LIST_STAR.push_back(2);
    const int saves = LogCount("SERIALZER: SAVE DONE!!!!");
    gun->CheckUnlockWithLevel();
    metal->CheckUnlockWithLevel();
    EXPECT_TRUE(gun->bUNLOCKED());
    EXPECT_TRUE(metal->bUNLOCKED());
    // Each unlock saves on its own, one for the gun and one for the defense, so the file can be
    // read back without a further save.
    EXPECT_EQ(LogCount("SERIALZER: SAVE DONE!!!!"), saves + 2);
    EXPECT_TRUE(ReadSave().data->GetWeapon(WEAPON::firegun)->bUnlocked);

    GunData* gemOnly = wm->GetWeapon(WEAPON::bazoka);
    gemOnly->DATA()->bUnlocked = false;
    // This flag shuts out unlocking by level altogether: the needed level is 0 and 45 entries are
    // present, yet the weapon stays locked.
    gemOnly->bIsOnlyCoinUnlock = true;
    gemOnly->iLevelToUnlock = 0;
    dm->thisPlayerData.LIST_STAR.assign(45, 3);
    gemOnly->CheckUnlockWithLevel();
    EXPECT_FALSE(gemOnly->bUNLOCKED());
}

}  // namespace
}  // namespace lb::test
