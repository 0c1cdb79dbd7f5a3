// The wave plan and the spawner: group sizes, totals, timing, the boss of the last wave, victory,
// the trigger box at the line and the zombie pools.
#include <algorithm>
#include <vector>

#include "battle/ZombieBoss.h"
#include "battle/ZombieFixture.h"

namespace lb::test {
namespace {

// Wave index -> groups and zombies per group.
struct WaveCase {
    int index, groups, perGroup;
};

class WaveShape : public ZombieBattleTest, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(WaveShape, GroupsFollowTheWaveNumber) {
    const WaveCase c = GetParam();
    TheLevel level;
    LevelData ld;
    ld.LIST_ZOMBIE_IN_LEVEL = {{ZOMBIE::zombie_1}, {ZOMBIE::dog}};
    level.LEVEL_DATA = &ld;
    level.LIST_ZOMBIE_IN_LEVEL = {Data(ZOMBIE::zombie_1), Data(ZOMBIE::dog)};
    TheLevel::Wave wave(&level);
    wave.Init(c.index, 99);
    ASSERT_EQ(wave.GetTotalGroupZombie(), c.groups);
    for (const auto& unit : wave.LIST_UNIT_WAVE) {
        EXPECT_EQ(unit.iNumber, c.perGroup);
        ASSERT_NE(unit._ZombieDataConfig, nullptr);
        EXPECT_EQ(unit._ZombieDataConfig->ZOMBIE, unit._ZombieData->eZombie);
    }
    EXPECT_EQ(wave.GetTotalZombie(), c.groups * c.perGroup);
}

INSTANTIATE_TEST_SUITE_P(Table, WaveShape,
                         ::testing::Values(WaveCase{0, 1, 10}, WaveCase{3, 4, 10}, WaveCase{4, 5, 10},
                                           WaveCase{5, 6, 5}, WaveCase{6, 7, 5}, WaveCase{9, 10, 5}));

class LevelTest : public ZombieBattleTest {
protected:
    static constexpr int kLevel = 901;

    // A level of our own under the level number the record points at.
    LevelData& MakeLevel(int waves, std::vector<ZOMBIE> kinds, const std::string& boss = "") {
        auto ld = std::make_shared<LevelData>();
        ld->iTotalWave = waves;
        ld->prefabBoss = boss;
        ld->sprBackground = "battlefield/bg_city";
        ld->sprBackgroundFrame = "battlefield/frame_city";
        for (ZOMBIE k : kinds) ld->LIST_ZOMBIE_IN_LEVEL.push_back({k});
        Resources::Register<LevelData>(Definitions::LevelPath(kLevel), ld);
        data.thisPlayerData.iCurrentLevel = kLevel - 1;
        levelData = ld.get();
        return *ld;
    }
    TheLevel* StartLevel() {
        Instantiate(*Resources::LoadTemplate(LevelTemplatePath(1)));
        Frames(1);  // its Start: pools and waves
        return TheLevel::Instance;
    }
    // Kills every zombie in play except bosses.
    int KillWalkers() {
        int n = 0;
        for (auto& unit : manager->LIST_POOL_OF_ZOMBIE)
            for (Zombie* z : unit.LIST)
                if (z->ALIVE) {
                    z->HEALTH->ReduceHp(1e6f);
                    ++n;
                }
        return n;
    }
    // The game time of every zombie born while it lives.
    struct BirthTimes {
        std::vector<double> t;
        void On(Zombie*) { t.push_back(Time::time()); }
        BirthTimes() { TheEventManager::OnZombieBorn.Add(this, &BirthTimes::On); }
        ~BirthTimes() { TheEventManager::OnZombieBorn.Remove(this, &BirthTimes::On); }
        BirthTimes(const BirthTimes&) = delete;
        BirthTimes& operator=(const BirthTimes&) = delete;
    };

    LevelData* levelData = nullptr;
};

TEST_F(LevelTest, SevenWavesHoldTwoHundredFifteenZombies) {
    MakeLevel(7, {ZOMBIE::zombie_1, ZOMBIE::zombie_2});
    TheLevel* level = StartLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->LEVEL_DATA, levelData);
    EXPECT_EQ(level->iTotalZombie, 10 + 20 + 30 + 40 + 50 + 30 + 35);
    EXPECT_EQ(level->LIST_WAVE.size(), 7u);
    EXPECT_EQ(level->iCurrentWave, -1);
    // Ten ready zombies per kind, parked out of view.
    ASSERT_EQ(manager->LIST_POOL_OF_ZOMBIE.size(), 2u);
    for (auto& unit : manager->LIST_POOL_OF_ZOMBIE) {
        EXPECT_EQ(unit.CountZombie, 10);
        for (Zombie* z : unit.LIST) {
            EXPECT_FALSE(z->gameObject->activeSelf());
            EXPECT_EQ(z->transform()->position(), (Vec3{100, 100, 0}));
        }
    }
}

TEST_F(LevelTest, BossKindsNeverComeFromTheList) {
    MakeLevel(1, {ZOMBIE::boss_frog, ZOMBIE::zombie_3, ZOMBIE::zombie_3});
    TheLevel* level = StartLevel();
    ASSERT_EQ(level->LIST_ZOMBIE_IN_LEVEL.size(), 2u);  // a kind listed twice counts twice
    EXPECT_EQ(level->LIST_ZOMBIE_IN_LEVEL[0]->eZombie, ZOMBIE::zombie_3);
}

TEST_F(LevelTest, SpawnTimingWithinAWave) {
    MakeLevel(2, {ZOMBIE::zombie_1});
    TheLevel* level = StartLevel();
    BirthTimes births;
    const std::vector<double>& born = births.t;
    const double t0 = Time::time();
    level->LoadWave();
    Seconds(0.45f);
    EXPECT_EQ(level->iCurrentWave, -1);
    Seconds(0.1f);
    EXPECT_EQ(level->iCurrentWave, 0);
    EXPECT_EQ(manager->iTotalZombieInWave, 10);
    Seconds(2.1f);
    ASSERT_EQ(born.size(), 2u);
    EXPECT_NEAR(born[0] - t0, 1.5, 0.05);  // 0.5 s to the wave, 1.0 s to its first zombie
    EXPECT_NEAR(born[1] - born[0], 1.0, 0.05);
    for (auto& unit : manager->LIST_POOL_OF_ZOMBIE)
        for (Zombie* z : unit.LIST)
            if (z->ALIVE) {
                EXPECT_FLOAT_EQ(z->vTargetPos.x, -20);
                EXPECT_GE(z->vTargetPos.y, -4.7f);
                EXPECT_LE(z->vTargetPos.y, 2.3f);
            }
}

TEST_F(LevelTest, NoWavesIsAVictoryHalfASecondAfterTheStart) {
    MakeLevel(0, {ZOMBIE::zombie_1});
    TheLevel* level = StartLevel();
    level->LoadWave();
    Seconds(0.45f);
    EXPECT_EQ(game.eGameStatus, GS::playing);
    Seconds(0.1f);
    EXPECT_EQ(game.eGameStatus, GS::victory);
}

TEST_F(LevelTest, OnlyBossKindsMeanEmptyWavesThatPassOneByOne) {
    MakeLevel(3, {ZOMBIE::boss_mug}, "Templates/Zombies/boss_mug");
    TheLevel* level = StartLevel();
    EXPECT_TRUE(level->LIST_ZOMBIE_IN_LEVEL.empty());
    EXPECT_EQ(level->iTotalZombie, 0);
    level->LoadWave();
    Seconds(1.55f);
    EXPECT_EQ(level->iCurrentWave, 2);  // half a second a wave, nothing to wait for
    EXPECT_EQ(game.eGameStatus, GS::playing);
    Seconds(0.5f);
    EXPECT_EQ(game.eGameStatus, GS::victory);
}

TEST_F(LevelTest, AKindTheGameDoesNotHaveIsLeftOut) {
    MakeLevel(1, {ZOMBIE::spdier_blue, ZOMBIE::zombie_2});
    std::erase(manager->LIST_ZOMBIE_IN_GAME, Data(ZOMBIE::spdier_blue));
    manager->iTotalZombieinGame = static_cast<int>(manager->LIST_ZOMBIE_IN_GAME.size());
    TheLevel* level = StartLevel();
    ASSERT_EQ(level->LIST_ZOMBIE_IN_LEVEL.size(), 1u);
    EXPECT_EQ(level->LIST_ZOMBIE_IN_LEVEL[0]->eZombie, ZOMBIE::zombie_2);
}

TEST_F(LevelTest, NothingRunsWhenTheBattleIsNotPlaying) {
    MakeLevel(3, {ZOMBIE::zombie_1});
    TheLevel* level = StartLevel();
    game.eGameStatus = GS::gameover;
    level->LoadWave();
    Seconds(3);
    EXPECT_EQ(level->iCurrentWave, -1);
    EXPECT_EQ(level->iCountZombie, 0);
}

TEST_F(LevelTest, BossComesWithTheThirdZombieOfTheLastWavesFirstGroup) {
    MakeLevel(3, {ZOMBIE::zombie_1}, "Templates/Zombies/boss_mug");
    TheLevel* level = StartLevel();
    std::vector<ZOMBIE> births;
    struct Rec {
        std::vector<ZOMBIE>* b;
        void On(Zombie* z) { b->push_back(z->DATA->eZombie); }
    } rec{&births};
    TheEventManager::OnZombieBorn.Add(&rec, &Rec::On);
    level->LoadWave();
    // Waves 1 and 2: kill everything as it comes.
    while (level->iCurrentWave < 2) {
        Frames(10);
        KillWalkers();
    }
    Seconds(3.5f);  // the third wave's first three spawns
    ASSERT_GE(births.size(), 33u);
    EXPECT_EQ(births[30], ZOMBIE::zombie_1);
    EXPECT_EQ(births[31], ZOMBIE::zombie_1);
    EXPECT_EQ(births[32], ZOMBIE::boss_mug);  // made just before the zombie it comes with
    EXPECT_TRUE(level->IsBossComming);
    EXPECT_EQ(level->iCountZombie, 33);  // the boss is not counted
    // The wave ends only with the boss and all thirty others dead.
    while (level->iCountZombie < 60) {
        Frames(10);
        KillWalkers();
    }
    Frames(5);
    KillWalkers();
    Seconds(2);
    EXPECT_EQ(manager->iTotalZombieInWave, 1);
    EXPECT_EQ(game.eGameStatus, GS::playing);
    Zombie* boss = Engine::Get().FindObjectOfType<ZombieBoss>();
    ASSERT_NE(boss, nullptr);
    boss->HEALTH->ReduceHp(1e6f);
    Seconds(3.4f);
    EXPECT_EQ(game.eGameStatus, GS::playing);
    Seconds(0.2f);  // 3.0 s of death, then 0.5 s of the sequence
    EXPECT_EQ(game.eGameStatus, GS::victory);
    EXPECT_EQ(std::count(births.begin(), births.end(), ZOMBIE::boss_mug), 1);
    TheEventManager::OnZombieBorn.Remove(&rec, &Rec::On);
}

TEST_F(LevelTest, EveryZombieEnragedAtOneHundredPercent) {
    MakeLevel(1, {ZOMBIE::zombie_4}).iConfigSpecialStatus = 100;
    TheLevel* level = StartLevel();
    level->LoadWave();
    Seconds(5.6f);
    int special = 0, alive = 0;
    for (Zombie* z : manager->LIST_POOL_OF_ZOMBIE[0].LIST)
        if (z->ALIVE) {
            ++alive;
            special += z->SPECIAL_STATUS;
        }
    EXPECT_EQ(alive, 5);
    EXPECT_EQ(special, 5);
}

// A draw of 0 to 99 against the percentage with <=: even 0 % leaves one zombie in a hundred enraged.
TEST_F(LevelTest, AtZeroPercentAboutOneZombieInAHundredIsStillEnraged) {
    MakeLevel(1, {ZOMBIE::zombie_4}).iConfigSpecialStatus = 0;
    TheLevel* level = StartLevel();
    const TheLevel::UnitWave& group = level->LIST_WAVE[0].LIST_UNIT_WAVE[0];
    int special = 0;
    for (int i = 0; i < 2000; ++i) {
        level->SpawnZombie(group, 0);
        Zombie* z = level->_tempZombie;
        ASSERT_NE(z, nullptr);
        special += z->SPECIAL_STATUS;
        z->ALIVE = false;  // free again, as after its death
    }
    EXPECT_GT(special, 5);
    EXPECT_LT(special, 40);
}

// Within a group one zombie a second; between groups two seconds.
TEST_F(LevelTest, TwoSecondsPassBetweenTheLastZombieOfAGroupAndTheFirstOfTheNext) {
    MakeLevel(2, {ZOMBIE::zombie_1});
    TheLevel* level = StartLevel();
    BirthTimes births;
    level->iCurrentWave = 0;  // the next wave is the second: two groups of ten
    level->LoadWave();
    Seconds(23.0f);
    const std::vector<double>& born = births.t;
    ASSERT_EQ(born.size(), 20u);
    for (size_t i = 1; i < born.size(); ++i)
        EXPECT_NEAR(born[i] - born[i - 1], i == 10 ? 2.0 : 1.0, 0.01) << "between zombies " << i << " and " << i + 1;
}

TEST_F(LevelTest, PoolGrowsToElevenAndStaysThere) {
    MakeLevel(1, {ZOMBIE::dog});
    StartLevel();
    std::vector<Zombie*> out;
    for (int i = 0; i < 11; ++i) out.push_back(Spawn(ZOMBIE::dog, {5, -1}));
    auto& pool = manager->LIST_POOL_OF_ZOMBIE[0];
    EXPECT_EQ(pool.CountZombie, 11);
    for (Zombie* z : out) z->HEALTH->ReduceHp(1e6f);
    for (int i = 0; i < 11; ++i) Spawn(ZOMBIE::dog, {5, -1});
    EXPECT_EQ(pool.CountZombie, 11);
    EXPECT_EQ(pool.LIST.size(), 11u);
}

// The trigger box stands in front of the foremost equipped barricade.
struct LineCase {
    std::vector<DEFENSE> equipped;
    float front;
};

class LineTrigger : public LevelTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTrigger, ZombiesReachingTheLineTurnToAttackInFrontOfIt) {
    for (DEFENSE d : GetParam().equipped) data.thisPlayerData.LIST_DEFENSE.push_back({d, ITEM_LEVEL::level_1, false, true, true});
    MakeLevel(1, {ZOMBIE::zombie_4});
    StartLevel();
    Zombie* z = Spawn(ZOMBIE::zombie_4, {-2.0f, -2.0f});
    z->fSpeedMove = 2;
    Seconds(0.2f);
    EXPECT_EQ(z->eStatus, ZOMBIE_STATUS::moving);
    Seconds(2.5f);
    EXPECT_EQ(z->eStatus, ZOMBIE_STATUS::attack);
    const float x = z->transform()->position().x;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(z->transform()->position().x, x);  // attackers stand still
    // Its collider's left edge just inside the box, its arms at the barricade.
    EXPECT_NEAR(x, GetParam().front + TheLevel::kTriggerGap + 0.25f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Table, LineTrigger,
                         ::testing::Values(LineCase{{}, TheLevel::kFrontOfHome},
                                           LineCase{{DEFENSE::home}, TheLevel::kFrontOfHome},
                                           LineCase{{DEFENSE::home, DEFENSE::metal}, TheLevel::kFrontOfMetal},
                                           LineCase{{DEFENSE::metal, DEFENSE::thorn}, TheLevel::kFrontOfThorn}));

// Equipment draws: the empty member never, probability 1 always (no draw), else a 0..1 draw.
TEST(LevelEquipmentDraw, ProbabilityEdges) {
    LevelData::Zombie z;
    z.eHat = HAT_OF_ZOMBIE::NO_HAT;
    z.fPercent_HasHat = 1;
    EXPECT_FALSE(z.IsHat());
    z.eHat = HAT_OF_ZOMBIE::Hat_Ong;
    z._randomValue = -1;
    EXPECT_TRUE(z.IsHat());
    EXPECT_EQ(z._randomValue, -1);  // no draw at 1
    z.eShield = SHIELD_OF_ZOMBIE::shield_wood;
    z.fPercent_HasShield = 0;
    int shields = 0;
    for (int i = 0; i < 500; ++i) shields += z.IsShield();
    EXPECT_EQ(shields, 0);
    EXPECT_GE(z._randomValue, 0);
    z.eWeapon = WEAPON_OF_ZOMBIE::Weapon_Cole;
    z.fPercent_HasWeapon = 0.5f;
    int weapons = 0;
    for (int i = 0; i < 2000; ++i) weapons += z.IsWeapon();
    EXPECT_NEAR(weapons, 1000, 120);
}

}  // namespace
}  // namespace lb::test
