// Hit points of a spawn (level, wave, difficulty, equipment) and how damage goes through the
// shield, hat and body layers.
#include "battle/ZombieFixture.h"
#include "core/TheEventManager.h"

namespace lb::test {
namespace {

// One row of the hit point formula for an ordinary zombie. The rows fit wave times 2, 3 or 5
// (easy, normal, nightmare), plus 8 per level, plus the base times 1, 1.5 or 2.
struct HpCase {
    DIFFICUFT difficulty;
    int level, wave, hpBase;
    int expected;
};

class ZombieHpByDifficulty : public ::testing::TestWithParam<HpCase> {};

// GetHp is called on a bare ZombieData, so the formula is checked without a battle, a record or a
// spawned zombie.
TEST_P(ZombieHpByDifficulty, WalkerGrowsWithLevelAndWave) {
    const HpCase c = GetParam();
    ZombieData z;
    z.iHpBase = c.hpBase;
    EXPECT_EQ(z.GetHp(c.level, c.wave, c.difficulty), c.expected);
}

// The fourth row fixes the rounding: 8 + 11 * 1.5 is 24.5, and the result is cut to 24, not
// rounded up.
INSTANTIATE_TEST_SUITE_P(Table, ZombieHpByDifficulty,
                         ::testing::Values(HpCase{DIFFICUFT::easy, 1, 0, 12, 20},        // 0 + 8 + 12
                                           HpCase{DIFFICUFT::normal, 3, 2, 10, 45},      // 6 + 24 + 15
                                           HpCase{DIFFICUFT::nightmare, 3, 2, 10, 54},   // 10 + 24 + 20
                                           HpCase{DIFFICUFT::normal, 1, 0, 11, 24},      // 8 + 16.5 -> 24
                                           HpCase{DIFFICUFT::easy, 45, 7, 90, 464}));    // 14 + 360 + 90

struct BossCase {
    DIFFICUFT difficulty;
    int expected;
};

class BossHpByDifficulty : public ::testing::TestWithParam<BossCase> {};

// Each difficulty is asked twice with far apart levels and waves; both answers must match, so only
// the base and the difficulty factor count for a boss. The odd base 301 shows the truncation on
// normal: 301 * 1.5 = 451.5 gives 451.
TEST_P(BossHpByDifficulty, IgnoresLevelAndWave) {
    ZombieData boss;
    boss.bIsBoss = true;
    boss.iHpBase = 301;
    EXPECT_EQ(boss.GetHp(1, 0, GetParam().difficulty), GetParam().expected);
    EXPECT_EQ(boss.GetHp(40, 7, GetParam().difficulty), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, BossHpByDifficulty,
                         ::testing::Values(BossCase{DIFFICUFT::easy, 301}, BossCase{DIFFICUFT::normal, 451},
                                           BossCase{DIFFICUFT::nightmare, 602}));

using ZombieHealthTest = ZombieBattleTest;

// Layer points derive from the body's points, which come from the record's difficulty and level
// and the current wave. Here wave 2 gives 6, level 3 gives 24 and base 10 gives 15, so the body
// has 45; the hat adds 0.3 of that and the shield 0.5, each truncated. All of it must be set
// before Spawn, which builds the ZombieHealth.
TEST_F(ZombieHealthTest, HatAndShieldAddLayersOnTheRecordsDifficulty) {
    data.thisPlayerData.CURRENT_DIFFICUFT = DIFFICUFT::normal;
    // The record counts levels from zero, while the formula counts from one.
    data.thisPlayerData.iCurrentLevel = 2;  // level 3
    TheLevel level;  // only its wave index is read
    TheLevel::Instance = &level;
    level.iCurrentWave = 2;
    ZombieData* walker = Data(ZOMBIE::zombie_1);
    walker->iHpBase = 10;

    Zombie* z = Spawn(ZOMBIE::zombie_1, {5, 0}, HAT_OF_ZOMBIE::Hat_MuThep, WEAPON_OF_ZOMBIE::NO_WEAPON,
                      SHIELD_OF_ZOMBIE::shield_wood);
    EXPECT_FLOAT_EQ(z->HEALTH->iHP, 45);
    EXPECT_FLOAT_EQ(z->HEALTH->iItemHat_Hp, 13);     // trunc(13.5)
    EXPECT_FLOAT_EQ(z->HEALTH->iItemShield_Hp, 22);  // trunc(22.5)
    // The total sums the truncated layers, 45 + 13 + 22 = 80, and is what the health fraction is
    // measured against.
    EXPECT_FLOAT_EQ(z->HEALTH->iOriginalHp, 80);
    EXPECT_FLOAT_EQ(z->HEALTH->GetFactorOfHp(), 1);
    // The level lives on this test's stack, so the global pointer must be cleared before it goes
    // out of scope.
    TheLevel::Instance = nullptr;
}

TEST_F(ZombieHealthTest, HandWeaponRaisesAttackDamageByHalf) {
    Zombie* bare = Spawn(ZOMBIE::zombie_1);
    Zombie* armed = Spawn(ZOMBIE::zombie_1, {5, 1}, HAT_OF_ZOMBIE::NO_HAT, WEAPON_OF_ZOMBIE::Weapon_ChuyThep);
    const float base = Data(ZOMBIE::zombie_1)->fDamage;
    EXPECT_FLOAT_EQ(bare->HEALTH->GetDamage(), base);
    EXPECT_FLOAT_EQ(armed->HEALTH->GetDamage(), base * 1.5f);
    EXPECT_FLOAT_EQ(armed->HEALTH->iOriginalHp, armed->HEALTH->iHP);  // a weapon is no layer
}

// Damage goes shield first, then hat, then body; a layer used up is shed.
struct LayerCase {
    float shield, hat, body, hit;
    float shieldLeft, hatLeft, bodyLeft;
    bool shieldShed, hatShed, dead;
};

// The battle fixture is already a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class DamageLayers : public ZombieBattleTest, public ::testing::WithParamInterface<LayerCase> {};

// The zombie wears a real hat and shield so that shedding can be seen in its item system, but the
// points of each layer are then overwritten from the row, which makes the outcome independent of
// the definitions.
TEST_P(DamageLayers, ShieldThenHatThenBody) {
    const LayerCase c = GetParam();
    Zombie* z = Spawn(ZOMBIE::zombie_1, {5, 0}, HAT_OF_ZOMBIE::Hat_Ong, WEAPON_OF_ZOMBIE::NO_WEAPON,
                      SHIELD_OF_ZOMBIE::shield_steel);
    int deaths = 0;
    struct Counter {
        int* n;
        void On(Zombie*) { ++*n; }
    } counter{&deaths};
    // The listener is a local object, so it has to be removed again before the test ends, or the
    // event would keep a dangling pointer.
    TheEventManager::OnZombieDie.Add(&counter, &Counter::On);
    ZombieHealth& h = *z->HEALTH;
    h.iItemShield_Hp = c.shield;
    h.iItemHat_Hp = c.hat;
    h.iHP = c.body;
    // The original total is rewritten along with the layers so that the two stay consistent.
    h.iOriginalHp = c.shield + c.hat + c.body;
    h.ReduceHp(c.hit);
    EXPECT_FLOAT_EQ(h.iItemShield_Hp, c.shieldLeft);
    EXPECT_FLOAT_EQ(h.iItemHat_Hp, c.hatLeft);
    EXPECT_FLOAT_EQ(h.iHP, c.bodyLeft);
    EXPECT_EQ(z->ITEM_SYSTEM->eShield == SHIELD_OF_ZOMBIE::NO_SHIELD, c.shieldShed);
    EXPECT_EQ(z->ITEM_SYSTEM->eHat == HAT_OF_ZOMBIE::NO_HAT, c.hatShed);
    EXPECT_EQ(deaths, c.dead ? 1 : 0);
    EXPECT_EQ(z->ALIVE, !c.dead);
    EXPECT_FLOAT_EQ(h.iCurrentTotalHeath, c.shieldLeft + c.hatLeft + c.bodyLeft);
    TheEventManager::OnZombieDie.Remove(&counter, &Counter::On);
}

// In the first row a hit of 60 spends 30 on the shield and 18 on the hat, and the remaining 12
// leave the body at 88. In the last row the shield starts at zero and is not shed: only a hit that
// uses up the points of a layer drops its item.
INSTANTIATE_TEST_SUITE_P(
    Table, DamageLayers,
    ::testing::Values(
        //        shield hat body  hit | shield hat body | shed shed dead
        LayerCase{30, 18, 100, 60, 0, 0, 88, true, true, false},    // breaks both items
        LayerCase{30, 18, 100, 10, 20, 18, 100, false, false, false},
        LayerCase{30, 18, 100, 30, 0, 18, 100, true, false, false},  // exactly the shield
        LayerCase{30, 18, 100, 48, 0, 0, 100, true, true, false},   // exactly shield + hat
        LayerCase{30, 18, 100, 148, 0, 0, 0, true, true, true},     // the last body point goes
        LayerCase{30, 18, 100, 0, 30, 18, 100, false, false, false},  // a zero hit removes nothing
        LayerCase{0, 18, 100, 20, 0, 0, 98, false, true, false}));  // no shield points: the hat takes it

TEST_F(ZombieHealthTest, ShieldAndHatBrokenByOneHitFallShieldFirst) {
    Zombie* z = Spawn(ZOMBIE::zombie_2, {5, 0}, HAT_OF_ZOMBIE::Hat_Viking, WEAPON_OF_ZOMBIE::NO_WEAPON,
                      SHIELD_OF_ZOMBIE::shield_wood);
    // The sprites are noted before the hit, to be compared with what the falling pieces show
    // afterwards.
    const Sprite* shield = z->sprItem_Shield->sprite;
    const Sprite* hat = z->sprItem_Hat->sprite;
    ASSERT_NE(shield, nullptr);
    ASSERT_NE(hat, nullptr);
    // The extra point carries the hit through both layers into the body, so both items break
    // within one call.
    z->HEALTH->ReduceHp(z->HEALTH->iItemShield_Hp + z->HEALTH->iItemHat_Hp + 1);
    EXPECT_EQ(Active(POOLING_OBJECT::remove_item), 2);
    auto& falling = TheObjectPoolingManager::Instance->GetObjectPooling(POOLING_OBJECT::remove_item)->LIST_POOL;
    // The pool hands out its copies in list order, so the first entry is the piece that was shed
    // first.
    EXPECT_EQ(falling[0]->GetComponent<SpriteRenderer>()->sprite, shield);
    EXPECT_EQ(falling[1]->GetComponent<SpriteRenderer>()->sprite, hat);
    EXPECT_FALSE(z->sprItem_Shield->gameObject->activeSelf());
    EXPECT_FALSE(z->sprItem_Hat->gameObject->activeSelf());
    // The pieces fall away and go back to their pool.
    Seconds(1.2f);
    EXPECT_EQ(Active(POOLING_OBJECT::remove_item), 0);
    // A piece that has finished falling is parked far off the field as well as switched off.
    EXPECT_EQ(falling[0]->transform.position(), (Vec3{100, 100, 0}));
}

// Two hits take two separate labels from the pool, in order. The fraction is cut, so 7.9 reads
// "-7", and a hit of zero still shows "-0".
TEST_F(ZombieHealthTest, EveryHitShowsItsTruncatedNumber) {
    Zombie* z = Spawn(ZOMBIE::zombie_6);
    z->HEALTH->ReduceHp(7.9f);
    z->HEALTH->ReduceHp(0);
    auto& texts = TheObjectPoolingManager::Instance->GetObjectPooling(POOLING_OBJECT::text_blood)->LIST_POOL;
    EXPECT_EQ(texts[0]->GetComponent<TextLabel>()->text, "-7");
    EXPECT_EQ(texts[1]->GetComponent<TextLabel>()->text, "-0");
    // No frame has run since the hit, so this is the place where the label was put.
    EXPECT_EQ(Vec2::Distance(texts[0]->transform.position().xy(), z->CenterPos()), 0);
}

TEST_F(ZombieHealthTest, HealthBarShowsTheFractionLeft) {
    Zombie* z = Spawn(ZOMBIE::zombie_1);
    ASSERT_NE(z->_tranOfHpBar, nullptr);
    EXPECT_FLOAT_EQ(z->_tranOfHpBar->localScale.x, 1);
    z->HEALTH->ReduceHp(z->HEALTH->iOriginalHp / 4);
    EXPECT_FLOAT_EQ(z->_tranOfHpBar->localScale.x, 0.75f);
    EXPECT_FLOAT_EQ(z->_tranOfHpBar->localScale.y, 0.9f);
}

// At the back of the band a tall walker's bar would hang over the wave counter: it is held under
// the HUD, while a zombie lower down keeps its bar where the body carries it.
TEST_F(ZombieHealthTest, TheHealthBarStaysUnderTheTopHud) {
    Zombie* high = Spawn(ZOMBIE::zombie_1, {5, 2.3f});
    Zombie* low = Spawn(ZOMBIE::zombie_1, {5, -3});
    // The bar is placed while frames run, so a few must pass before its position is read.
    Frames(3);
    const Transform* highBar = high->_tranOfHpBar->parent();
    const Transform* lowBar = low->_tranOfHpBar->parent();
    // This guards the setup: if the body did not carry the bar above the line, the next check
    // would not prove that the bar is held down.
    EXPECT_GT(highBar->parent()->position().y, Zombie::kHpBarTopY) << "the body would carry it above the line";
    EXPECT_NEAR(highBar->position().y, Zombie::kHpBarTopY, 0.06f);
    // A local offset of zero means the lower zombie's bar was not shifted.
    EXPECT_FLOAT_EQ(lowBar->localPosition.y, 0.0f);
}

// The star upgrades slow the zombies and soften their blows.
struct UpgradeCase {
    bool allSpeed, infantry, airforce, damage;
    float walkerSpeed, flyerSpeed, damageFactor;
};

class ZombieUpgrades : public ZombieBattleTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(ZombieUpgrades, SpeedAndDamage) {
    const UpgradeCase c = GetParam();
    // Every row writes all four switches, on or off, so no row relies on the state an upgrade had
    // before.
    const auto set = [&](KIND_OF_UPGRADE u, bool on) { upgrades.GetUpgrade(u)->bEQUIPED(on); };
    set(KIND_OF_UPGRADE::zombie_all_speed10, c.allSpeed);
    set(KIND_OF_UPGRADE::zombie_infantry_speed20, c.infantry);
    set(KIND_OF_UPGRADE::zombie_airforce_speed20, c.airforce);
    set(KIND_OF_UPGRADE::zombie_damage20, c.damage);
    ZombieData walker;
    walker.fSpeed = 1;
    walker.fDamage = 10;
    ZombieData flyer = walker;
    // The flying flag decides which of the two 20 percent speed upgrades applies.
    flyer.bIsFlying = true;
    EXPECT_FLOAT_EQ(walker.GetSpeed(), c.walkerSpeed);
    EXPECT_FLOAT_EQ(flyer.GetSpeed(), c.flyerSpeed);
    EXPECT_FLOAT_EQ(walker.GetDamage(), 10 * c.damageFactor);
}

// Speed upgrades multiply instead of adding up: with all of them on, 0.9 * 0.8 = 0.72, not 0.7.
// The infantry and airforce rows show that each leaves the other kind at full speed.
INSTANTIATE_TEST_SUITE_P(Table, ZombieUpgrades,
                         ::testing::Values(UpgradeCase{false, false, false, false, 1, 1, 1},
                                           UpgradeCase{true, false, false, false, 0.9f, 0.9f, 1},
                                           UpgradeCase{false, true, false, false, 0.8f, 1, 1},
                                           UpgradeCase{false, false, true, false, 1, 0.8f, 1},
                                           UpgradeCase{true, true, true, true, 0.72f, 0.72f, 0.8f}));

}  // namespace
}  // namespace lb::test
