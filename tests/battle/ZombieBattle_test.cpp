// Zombies in the whole battle scene: from the start target to the barricade, and what their
// blows do to the line.
#include <vector>

#include "battle/GameplayFixture.h"
#include "battle/TheZombieManager.h"
#include "battle/Zombie.h"
#include "battle/ZombieHealth.h"
#include "platform/Text.h"
#include "progress/ZombieData.h"

namespace lb::test {
namespace {

struct Blows {
    std::vector<float> damage;
    void On(float d) { damage.push_back(d); }
    Blows() { TheEventManager::OnZombieAttack.Add(this, &Blows::On); }
    ~Blows() { TheEventManager::OnZombieAttack.Remove(this, &Blows::On); }
};

using ZombieBattleScene = GameplayTest;

TEST_F(ZombieBattleScene, AnUndefendedLineFallsToTheFirstWave) {
    StartBattle(1);
    ASSERT_NE(TheLevel::Instance, nullptr);
    ASSERT_NE(TheZombieManager::Instance, nullptr);
    Blows blows;
    // The start target is hit; nobody fires after that.
    StartLevel* target = Target();
    ASSERT_NE(target, nullptr);
    TheEventManager::PostEvent_OnBulletCompleted(WEAPON::shotgun, target->transform()->position().xy(), 1, 1);
    Seconds(2.0f);
    ASSERT_EQ(TheLevel::Instance->iCurrentWave, 0);
    int inPlay = 0;
    for (Zombie* z : TheZombieManager::Instance->LIST_POOL_OF_ZOMBIE[0].LIST)
        if (z->ALIVE) {
            ++inPlay;
            EXPECT_LE(z->transform()->position().x, 10.0f);
            EXPECT_GT(z->transform()->position().x, 8.0f);  // just in from the right edge
        }
    EXPECT_EQ(inPlay, 1);

    // The first to reach the home stops in front of it and strikes it.
    const auto attacker = [] {
        for (Zombie* z : TheZombieManager::Instance->LIST_POOL_OF_ZOMBIE[0].LIST)
            if (z->ALIVE && z->eStatus == ZOMBIE_STATUS::attack) return z;
        return static_cast<Zombie*>(nullptr);
    };
    for (int i = 0; i < 70 * 60 && !attacker(); ++i) Frames(1);
    Zombie* first = attacker();
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->transform()->position().x, TheLevel::kFrontOfHome + TheLevel::kTriggerGap + 0.25f, 0.05f);
    EXPECT_TRUE(blows.damage.empty());
    const std::string before = gp->txtHp->text;
    Seconds(first->DATA->fReloadAttackTime + 0.05f);
    ASSERT_FALSE(blows.damage.empty());
    EXPECT_FLOAT_EQ(blows.damage[0], first->HEALTH->GetDamage());
    EXPECT_NE(gp->txtHp->text, before);

    // With nobody firing, the wave breaks the line.
    for (int i = 0; i < 240 * 60 && gp->eGameStatus == GS::playing; ++i) Frames(1);
    EXPECT_EQ(LogCount("GAME OVER"), 1);
    EXPECT_EQ(gp->txtHp->text.rfind("0/", 0), 0u) << gp->txtHp->text;
}

TEST_F(ZombieBattleScene, ShotsOnTheWalkersClearTheFirstWave) {
    StartBattle(1);
    StartLevel* target = Target();
    TheEventManager::PostEvent_OnBulletCompleted(WEAPON::shotgun, target->transform()->position().xy(), 1, 1);
    int killed = 0;
    struct Deaths {
        int* n;
        void On(Zombie*) { ++*n; }
    } deaths{&killed};
    TheEventManager::OnZombieDie.Add(&deaths, &Deaths::On);
    // A perfect marksman: every living walker takes a heavy shot at its centre each second.
    for (int s = 0; s < 20 && TheLevel::Instance && TheLevel::Instance->iCurrentWave < 1; ++s) {
        Seconds(1.0f);
        for (Zombie* z : TheZombieManager::Instance->LIST_POOL_OF_ZOMBIE[0].LIST)
            if (z->ALIVE) TheEventManager::PostEvent_OnBulletCompleted(WEAPON::colt_python, z->CenterPos(), 0.3f, 500);
    }
    Seconds(1.0f);
    EXPECT_GE(killed, 10);
    EXPECT_EQ(TheLevel::Instance->iCurrentWave, 1);  // the second wave came when the first was gone
    TheEventManager::OnZombieDie.Remove(&deaths, &Deaths::On);
}

}  // namespace
}  // namespace lb::test
