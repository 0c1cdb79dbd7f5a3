// The definition classes' own rules: hit points by difficulty, upgrade prices, equipment
// draws, lookups, the level fallback and the resource paths everything is published under.
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/Random.h"
#include "platform/Resources.h"
#include "progress/ContentLoader.h"
#include "support/TestAssets.h"

namespace lb {
namespace {

// Pins the arithmetic and lookup rules of the definition classes, first on small records built by
// hand and then on the shipped data. The hand-built cases need no files, so their expected values
// can be worked out from the few fields they set. The shipped cases go through this helper, which
// loads the data anew on each call, and they largely compare pointers, so a lookup that returned
// an equal copy would fail. Random and Resources are shared by the whole process, so the tests
// that use them seed or clear them first.
std::shared_ptr<Definitions> Shipped() {
    const ContentLoader::Result r = ContentLoader::Load(test::BakedAssetDir() / "data");
    // EXPECT is used because gtest's ASSERT macros return void and cannot stand in a function with
    // a result. The helper therefore returns even after a failed load, and callers assert the
    // pointer before using it.
    EXPECT_TRUE(r.ok()) << r.error;
    return r.definitions;
}

// The sum is 8 times the first argument, plus a wave factor times the second, plus a difficulty
// factor times iHpBase. GetHp also stores the two factors it picked in the record, so it is not a
// pure query and the order of the calls below matters.
TEST(ZombieData, HitPointsGrowWithLevelWaveAndDifficulty) {
    ZombieData z;
    z.iHpBase = 10;
    EXPECT_EQ(z.GetHp(3, 2, DIFFICUFT::normal), 45);  // trunc(3*2 + 8*3 + 1.5*10)
    EXPECT_EQ(z.fBienThien, ZombieData::BienThien_NORMAL);
    EXPECT_EQ(z.fDistanceBaseHp, ZombieData::fDistanceBaseHp_Normal);
    // With 0 as the second argument the wave term vanishes, leaving 8*1 + 1*10 = 18 on easy.
    EXPECT_EQ(z.GetHp(1, 0, DIFFICUFT::easy), 18);
    // Nightmare uses 5 and 2: 5*9 = 45, 8*45 = 360 and 2*10 = 20. This call must stay directly
    // before the next one, which relies on the factors it leaves behind.
    EXPECT_EQ(z.GetHp(45, 9, DIFFICUFT::nightmare), 45 + 360 + 20);
    // A value outside the three difficulties reuses the pair remembered last.
    EXPECT_EQ(z.GetHp(1, 1, static_cast<DIFFICUFT>(7)), 5 + 8 + 20);
}

// For a boss only iHpBase times the difficulty factor counts. The odd base of 301 exposes the
// rounding: 301*1.5 = 451.5 is cut to 451, while doubling gives exactly 602.
TEST(ZombieData, BossHitPointsIgnoreLevelAndWave) {
    ZombieData boss;
    boss.bIsBoss = true;
    boss.iHpBase = 301;
    EXPECT_EQ(boss.GetHp(1, 0, DIFFICUFT::easy), 301);
    EXPECT_EQ(boss.GetHp(40, 7, DIFFICUFT::easy), 301);
    EXPECT_EQ(boss.GetHp(3, 2, DIFFICUFT::normal), 451);
    EXPECT_EQ(boss.GetHp(3, 2, DIFFICUFT::nightmare), 602);
}

// Six prices cover the six steps between seven levels, and the price at a level is that of leaving
// it: level_1 reads the first entry and level_6 the last. Level_7 has no next step, so it answers
// 0 even when a seventh entry exists.
TEST(GunData, UpgradePriceIsFreeAtTheTopLevel) {
    GunData g;
    g.LIST_UPGRADE_PRICE = {10, 20, 30, 40, 50, 60};
    EXPECT_EQ(g.GetPriceToUpgrade(ITEM_LEVEL::level_1), 10);
    EXPECT_EQ(g.GetPriceToUpgrade(ITEM_LEVEL::level_6), 60);
    EXPECT_EQ(g.GetPriceToUpgrade(ITEM_LEVEL::level_7), 0);
    g.LIST_UPGRADE_PRICE.push_back(99);  // whatever the list holds
    EXPECT_EQ(g.GetPriceToUpgrade(ITEM_LEVEL::level_7), 0);
    g.LIST_UPGRADE_PRICE.clear();  // never reads past the list
    EXPECT_EQ(g.GetPriceToUpgrade(ITEM_LEVEL::level_3), 0);
}

// The class is the folder between "Templates/Hands/" and the template's own name. A path with no
// name after that folder, or one with another prefix, yields an empty string instead of a wrong
// class.
TEST(GunData, HandClassComesFromTheTemplatePath) {
    GunData g;
    g.objPrefabHand = "Templates/Hands/Gun_Shotgun/shotgun";
    EXPECT_EQ(g.HandClass(), "Gun_Shotgun");
    g.objPrefabHand = "Templates/Hands/Gun_Shotgun";
    EXPECT_EQ(g.HandClass(), "");
    g.objPrefabHand = "Hands/Gun_Normal/ak47";
    EXPECT_EQ(g.HandClass(), "");
}

TEST(LevelDataZombie, EquipmentDraws) {
    LevelData::Zombie z;
    z.eHat = HAT_OF_ZOMBIE::NO_HAT;
    z.fPercent_HasHat = 1.0f;
    EXPECT_FALSE(z.IsHat());  // no hat to wear, whatever the chance

    z.eShield = SHIELD_OF_ZOMBIE::shield_steel;
    z.fPercent_HasShield = 1.0f;
    // No draw can be negative here, so -1 serves as a marker: if it is still there after the call,
    // no random number was stored.
    z._randomValue = -1.0f;
    EXPECT_TRUE(z.IsShield());
    EXPECT_EQ(z._randomValue, -1.0f);  // a sure item takes no draw

    // The fixed seed makes the 400 draws repeat from run to run.
    Random::Seed(42);
    z.eWeapon = WEAPON_OF_ZOMBIE::weapon_GayGo;
    z.fPercent_HasWeapon = 0.5f;
    int yes = 0;
    for (int i = 0; i < 400; ++i) {
        const bool has = z.IsWeapon();
        // The draw stays readable in _randomValue after the call, and the comparison includes
        // equality: a draw of exactly 0.5 grants the item.
        EXPECT_EQ(has, z._randomValue <= 0.5f);
        yes += has;
    }
    // At a chance of one half about 200 successes are expected with a standard deviation of 10, so
    // the limits of 120 and 280 leave ample room and fail only on a badly skewed draw.
    EXPECT_GT(yes, 120);
    EXPECT_LT(yes, 280);
}

// Two records of one kind are legal, and the earlier one wins: the answer carries 0.1, not 0.9. A
// kind without a record gives null, which callers have to handle.
TEST(LevelData, FirstRecordOfAKind) {
    LevelData l;
    LevelData::Zombie a, b;
    a.ZOMBIE = ZOMBIE::dog;
    a.fPercent_HasHat = 0.1f;
    b.ZOMBIE = ZOMBIE::dog;
    b.fPercent_HasHat = 0.9f;
    l.LIST_ZOMBIE_IN_LEVEL = {a, b};
    ASSERT_NE(l.GetZombie(ZOMBIE::dog), nullptr);
    EXPECT_EQ(l.GetZombie(ZOMBIE::dog)->fPercent_HasHat, 0.1f);
    EXPECT_EQ(l.GetZombie(ZOMBIE::muoi), nullptr);
}

TEST(Definitions, LookupsAnswerTheFirstMatchOrNone) {
    Definitions d;
    auto first = std::make_shared<RewardData>();
    first->eReward = REWARD::victory_gem_easy;
    first->iValue = 1;
    auto second = std::make_shared<RewardData>(*first);
    second->iValue = 2;
    d.LIST_REWARD = {first, second};
    EXPECT_EQ(d.GetReward(REWARD::victory_gem_easy), first.get());
    EXPECT_EQ(d.GetReward(REWARD::victory_gem_normal), nullptr);
    EXPECT_EQ(d.GetWeapon(WEAPON::ak47), nullptr);
    EXPECT_EQ(d.GetLevel(1), nullptr);  // no level and no default
}

TEST(Definitions, ShippedLookupsCoverEveryMember) {
    const auto d = Shipped();
    ASSERT_TRUE(d);
    for (const REWARD r : EnumValues<REWARD>()) {
        ASSERT_NE(d->GetReward(r), nullptr) << EnumName(r);
        EXPECT_EQ(d->GetReward(r)->eReward, r);
    }
    for (const WEAPON w : EnumValues<WEAPON>()) EXPECT_NE(d->GetWeapon(w), nullptr) << EnumName(w);
    for (const ZOMBIE z : EnumValues<ZOMBIE>()) EXPECT_NE(d->GetZombie(z), nullptr) << EnumName(z);
    for (const KIND_OF_UPGRADE u : EnumValues<KIND_OF_UPGRADE>()) EXPECT_NE(d->GetUpgrade(u), nullptr);
    for (const PLATFROM p : EnumValues<PLATFROM>()) EXPECT_NE(d->GetInfoGame(p), nullptr);
    // The shop kinds are not looped over like the other enums because this one has no config file,
    // and null is the right answer for it.
    EXPECT_EQ(d->GetIAPConfigFile(KIND_OF_IAP::watch_ad_to_free_gem), nullptr);
    EXPECT_NE(d->GetIAPConfigFile(KIND_OF_IAP::pack_6), nullptr);
}

TEST(Definitions, LevelWithoutDefinitionFallsBackToTheDefault) {
    const auto d = Shipped();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GetLevel(1), d->LIST_LEVEL.at(1).get());
    EXPECT_EQ(d->GetLevel(45), d->LIST_LEVEL.at(45).get());
    // Level 46 is one past the last shipped level. Zero and negative numbers take the same route,
    // so with a default present a caller gets a usable level for any of these.
    EXPECT_EQ(d->GetLevel(46), d->LEVEL_DEFAULT.get());
    EXPECT_EQ(d->GetLevel(0), d->LEVEL_DEFAULT.get());
    EXPECT_EQ(d->GetLevel(-3), d->LEVEL_DEFAULT.get());
}

TEST(Definitions, RegisterAllPublishesUnderResourcePaths) {
    const auto d = Shipped();
    ASSERT_TRUE(d);
    // Clearing first means that whatever is found below was published by this RegisterAll call and
    // not by an earlier test.
    Resources::ClearAll();
    d->RegisterAll();
    EXPECT_EQ(Resources::Load<LevelData>("Levels/Configs/Level_7"), d->GetLevel(7));
    EXPECT_EQ(Resources::Load<LevelData>("Levels/Configs/Level_default"), d->LEVEL_DEFAULT.get());
    EXPECT_EQ(Resources::Load<LevelData>("Levels/Configs/Level_46"), nullptr);  // the caller falls back
    EXPECT_EQ(Resources::Load<ZombieData>("Zombies/spdier_blue"), d->GetZombie(ZOMBIE::spdier_blue));
    EXPECT_EQ(Resources::Load<GunData>("Guns/stun_gun"), d->GetWeapon(WEAPON::stun_gun));
    EXPECT_EQ(Resources::Load<DefenseData>("Defenses/thorn"), d->GetDefense(DEFENSE::thorn));
    EXPECT_EQ(Resources::Load<SupportData>("Supports/big_bomb"), d->GetSupport(SUPPORT::big_bomb));
    EXPECT_EQ(Resources::Load<UpgradeData>("Upgrades/poision_time25"), d->GetUpgrade(KIND_OF_UPGRADE::poision_time25));
    EXPECT_EQ(Resources::Load<RewardData>("Rewards/victory_gem_nightmate"), d->GetReward(REWARD::victory_gem_nightmate));
    EXPECT_EQ(Resources::Load<ShopData>("Shop/pack_3"), d->GetIAPConfigFile(KIND_OF_IAP::pack_3));
    EXPECT_EQ(Resources::Load<InfoGame>("InfoGame/android"), d->GetInfoGame(PLATFROM::android));
    EXPECT_EQ(Resources::Load<PriceUnitConfig>("Config/PriceUnitConfig"), d->PRICE_CONFIG.get());
    EXPECT_EQ(Resources::Load<GameConfig>("Config/Game"), d->GAME_CONFIG.get());
    // The registry keeps them alive after the loader's database is gone.
    const GameConfig* game = d->GAME_CONFIG.get();
    EXPECT_EQ(Resources::Load<GameConfig>("Config/Game")->TOTAL_LEVEL_IN_GAME, game->TOTAL_LEVEL_IN_GAME);
    Resources::ClearAll();
}

}  // namespace
}  // namespace lb
