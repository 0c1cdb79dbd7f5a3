// The defense line: points per defense and level, the order the units are used up in, the HUD
// text, the fire stages and the defeat.
#include <gtest/gtest.h>

#include "WeaponFixture.h"
#include "battle/DefenseSystems.h"
#include "content/battle/DefenseTemplates.h"
#include "platform/Text.h"
#include "progress/DefenseData.h"
#include "progress/UpgradeData.h"

namespace lb::test {
namespace {

// Drives a DefenseSystems object by hand: Line() writes base points and equipped flags into the
// defense data and calls Init, then Reduce deals the hits. The results are read from the units,
// the HUD text, the fire objects in the engine and the game status. Line() has to come before the
// first Reduce, since Init builds the units from that data. The later tests go past this object:
// one posts an attack on the bus for a spawned soldier, and the last ones check points and upgrade
// price on DefenseData alone.
class DefenseLineTest : public WeaponBattleTest {
protected:
    void SetUp() override {
        WeaponBattleTest::SetUp();
        GameObject* hud = GameObject::Create("HpText");
        // The text has to exist before Line() runs, because the tests read "150/150" from it right
        // after Init, before any hit.
        game.txtHp = hud->AddComponent<Text>();
        TheObjectPoolingManager* pools = TheObjectPoolingManager::Instance;
        pools->preabFireOfHome_level1 = Resources::LoadTemplate(kFireOfHomeTemplates[0]);
        pools->preabFireOfHome_level2 = Resources::LoadTemplate(kFireOfHomeTemplates[1]);
        pools->preabFireOfHome_level3 = Resources::LoadTemplate(kFireOfHomeTemplates[2]);
    }

    DefenseData* Def(DEFENSE d) { return weapons.GetDefense(d); }

    // Home and metal (registry order) with these points, nothing else equipped.
    void Line(int home, int metal, int thorn = -1) {
        // A negative number leaves a barrier unequipped, while 0 would still put it on the line.
        // Line(100, -1) therefore gives the home alone, which has no equipped flag to set here.
        Def(DEFENSE::home)->iBaseDefense = home;
        Def(DEFENSE::metal)->iBaseDefense = metal;
        Def(DEFENSE::metal)->DATA()->bEquiped = metal >= 0;
        Def(DEFENSE::thorn)->iBaseDefense = thorn;
        Def(DEFENSE::thorn)->DATA()->bEquiped = thorn >= 0;
        // Comes last because Init takes up the points and flags written above; Line(100, 50) ends
        // with two units and 150 points.
        line.Init();
    }

    int Fires(int stage) const {
        int n = 0;
        // Fires are found by object name, so stage 2 counts "FireOfHome_2"; destroyed objects may
        // still be in the engine's list and are skipped.
        for (const auto& o : Engine::Get().objects())
            if (!o->destroyed() && o->name == "FireOfHome_" + std::to_string(stage)) ++n;
        return n;
    }

    DefenseSystems line;
};

// Home 100 and metal 50: a 120-point hit empties the home, leaves metal 30, shows "30/150"
// and, at a fifth of the line left, all three fires at once.
TEST_F(DefenseLineTest, HitsUseUpTheUnitsInRegistryOrder) {
    Line(100, 50);
    ASSERT_EQ(line.iTotalDefenseUnit, 2);
    EXPECT_EQ(game.txtHp->text, "150/150");
    // The home takes 100 of the 120 and the remaining 20 pass on to the metal: 50 - 20 = 30, and
    // 30 of 150 is the factor 0.2.
    line.Reduce(120);
    EXPECT_FLOAT_EQ(line.GetDefense(DEFENSE::home)->fDefenseValue, 0);
    EXPECT_FLOAT_EQ(line.GetDefense(DEFENSE::metal)->fDefenseValue, 30);
    EXPECT_EQ(game.txtHp->text, "30/150");
    EXPECT_FLOAT_EQ(line.GetFactorDefense(), 0.2f);
    EXPECT_EQ(Fires(1), 1);
    EXPECT_EQ(Fires(2), 1);
    EXPECT_EQ(Fires(3), 1);
    // The index names the next stage to show, starting at 1, so 4 means that the three stages are
    // used up.
    EXPECT_EQ(line.iIndexOfFireOfHome, 4);
    EXPECT_EQ(game.eGameStatus, GS::playing);
}

TEST_F(DefenseLineTest, AHitOfExactlyTheHomesPointsLeavesTheNextUnitUntouched) {
    Line(100, 50);
    // Nothing is left over to pass on here. The following hit of 10 then has to skip the empty
    // home and take the metal from 50 to 40.
    line.Reduce(100);
    EXPECT_FLOAT_EQ(line.GetDefense(DEFENSE::home)->fDefenseValue, 0);
    EXPECT_FLOAT_EQ(line.GetDefense(DEFENSE::metal)->fDefenseValue, 50);
    line.Reduce(10);
    EXPECT_FLOAT_EQ(line.GetDefense(DEFENSE::metal)->fDefenseValue, 40);
}

// Each stage shows once, the first time the line falls under its mark.
TEST_F(DefenseLineTest, FireStagesAppearOnceEachAsTheLineFalls) {
    Line(100, -1);
    line.Reduce(35);  // 0.65
    EXPECT_EQ(Fires(1), 0);
    line.Reduce(10);  // 0.55
    EXPECT_EQ(Fires(1), 1);
    line.Reduce(10);  // 0.45
    EXPECT_EQ(Fires(1), 1);
    EXPECT_EQ(Fires(2), 0);
    line.Reduce(6);  // 0.39
    EXPECT_EQ(Fires(2), 1);
    EXPECT_EQ(Fires(3), 0);
    line.Reduce(10);  // 0.29
    EXPECT_EQ(Fires(3), 1);
    // 19 points are left and no stage remains, so the total stays at three.
    line.Reduce(10);
    EXPECT_EQ(Fires(1) + Fires(2) + Fires(3), 3);
}

// A stage shows only below its mark: at exactly 60 %, 40 % or 30 % it waits for the next hit.
TEST_F(DefenseLineTest, EachFireWaitsUntilTheLineIsBelowItsMark) {
    Line(100, -1);
    const struct {
        float hit;
        // Hits add up over the steps, leaving 60, 59, 40, 39, 30 and 29 points of 100, one step at
        // each mark and one just below it.
        int fires;  // stages shown afterwards
    } steps[] = {{40, 0}, {1, 1}, {19, 1}, {1, 2}, {9, 2}, {1, 3}};
    for (const auto& step : steps) {
        line.Reduce(step.hit);
        SCOPED_TRACE(std::to_string(line.fCurrentDefense) + " points left");
        EXPECT_EQ(Fires(1) + Fires(2) + Fires(3), step.fires);
        EXPECT_EQ(line.iIndexOfFireOfHome, step.fires + 1);
    }
}

TEST_F(DefenseLineTest, AnEmptiedLineLosesTheBattleAndShowsZero) {
    Line(100, 50);
    // The hit is far more than the 150 points, and the line stops at 0 instead of going to -350.
    line.Reduce(500);
    EXPECT_FLOAT_EQ(line.fCurrentDefense, 0);
    EXPECT_EQ(game.txtHp->text, "0/150");
    EXPECT_EQ(game.eGameStatus, GS::gameover);
    EXPECT_TRUE(Log::Contains("GAME OVER"));
}

TEST_F(DefenseLineTest, ALineOfNoPointsIsLostAtTheFirstHit) {
    Line(0, -1);
    line.Reduce(1);
    EXPECT_EQ(game.eGameStatus, GS::gameover);
}

TEST_F(DefenseLineTest, AnUntouchedLineKeepsItsWholeFactor) {
    Line(100, 50, 30);
    EXPECT_EQ(line.iTotalDefenseUnit, 3);
    EXPECT_FLOAT_EQ(line.GetFactorDefense(), 1.0f);
}

// The starting defense is drawn by the scene; the others bring their own object.
TEST_F(DefenseLineTest, EquippedBarriersBringTheirObjects) {
    Line(100, 50, 30);
    EXPECT_EQ(line.GetDefense(DEFENSE::home)->objDefense, nullptr);
    // Fatal checks, because the position below is read through this pointer.
    ASSERT_NE(line.GetDefense(DEFENSE::metal)->objDefense, nullptr);
    ASSERT_NE(line.GetDefense(DEFENSE::thorn)->objDefense, nullptr);
    EXPECT_NEAR(line.GetDefense(DEFENSE::metal)->objDefense->transform.position().x, -5.6f, 1e-4f);
}

// The soldier subscribes its line: attacks posted on the bus reach it.
TEST_F(DefenseLineTest, ZombieAttacksOnTheBusReachTheSoldiersLine) {
    // Set before the soldier is spawned, since its own line takes the points at that time; 200 -
    // 25 leaves 175. The fixture's `line` plays no part here.
    Def(DEFENSE::home)->iBaseDefense = 200;
    Soldier* s = SpawnSoldier({WEAPON::shotgun});
    TheEventManager::ZombieEvent_OnZombieAttack(25);
    EXPECT_FLOAT_EQ(s->DEFENSE_MANAGER.fCurrentDefense, 175);
}

struct PointsCase {
    DEFENSE kind;
    int base;
    ITEM_LEVEL level;
    bool first, second;  // the 15 % and the 25 % upgrade of that kind
    int expected;
};

class DefensePointsTable : public DefenseLineTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(DefensePointsTable, PointsFollowLevelAndUpgrades) {
    const PointsCase c = GetParam();
    // Picks the pair of upgrades that belongs to the kind; thorn is the default branch. Both flags
    // are then written, whether true or false, so a case doesn't depend on what the record held
    // before.
    const auto ups = [&]() -> std::pair<KIND_OF_UPGRADE, KIND_OF_UPGRADE> {
        switch (c.kind) {
            case DEFENSE::home: return {KIND_OF_UPGRADE::home_defense15, KIND_OF_UPGRADE::home_defense25};
            case DEFENSE::metal: return {KIND_OF_UPGRADE::metal_defense15, KIND_OF_UPGRADE::metal_defense25};
            default: return {KIND_OF_UPGRADE::thorn_defense15, KIND_OF_UPGRADE::thorn_defense25};
        }
    }();
    upgrades.GetUpgrade(ups.first)->bEQUIPED(c.first);
    upgrades.GetUpgrade(ups.second)->bEQUIPED(c.second);
    DefenseData* d = Def(c.kind);
    d->iBaseDefense = c.base;
    EXPECT_EQ(d->GetDefense(c.level), c.expected);
}

// Without upgrades the home gains 20 % of its base per level, so 100 becomes 220 at level_7, six
// steps up. The other kinds follow their own growth: metal 50 gives 85 at level_2, thorn 50 gives
// 110 at level_3. Points are whole numbers: 201.25 is expected as 201.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DefensePointsTable,
    ::testing::Values(PointsCase{DEFENSE::home, 100, ITEM_LEVEL::level_3, true, true, 201},  // 140 x 1.15 x 1.25
                      PointsCase{DEFENSE::home, 100, ITEM_LEVEL::level_1, false, false, 100},
                      PointsCase{DEFENSE::home, 100, ITEM_LEVEL::level_7, false, false, 220},
                      PointsCase{DEFENSE::metal, 50, ITEM_LEVEL::level_2, false, false, 85},
                      PointsCase{DEFENSE::metal, 100, ITEM_LEVEL::level_1, true, false, 115},
                      PointsCase{DEFENSE::thorn, 50, ITEM_LEVEL::level_3, false, false, 110},
                      PointsCase{DEFENSE::thorn, 100, ITEM_LEVEL::level_1, false, true, 125}));

TEST_F(DefenseLineTest, UpgradePriceFollowsThePointsAndIsZeroAtTheTop) {
    data.PRICE_CONFIG = std::make_shared<PriceUnitConfig>();
    data.PRICE_CONFIG->fUnitPriceGem_Defense = 0.5f;
    DefenseData* home = Def(DEFENSE::home);
    home->iBaseDefense = 100;
    EXPECT_EQ(home->GetPriceToUpgrade(ITEM_LEVEL::level_2), 60);  // 120 points
    // The top level has nothing further to buy, so the price is 0 and not 110, half of its 220
    // points.
    EXPECT_EQ(home->GetPriceToUpgrade(ITEM_LEVEL::level_7), 0);
}

}  // namespace
}  // namespace lb::test
