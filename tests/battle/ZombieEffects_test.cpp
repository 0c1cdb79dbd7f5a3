// What hits a zombie over time: knock-back, burning, freezing, poison, attacks and death.
#include <vector>

#include "battle/ZombieFixture.h"

namespace lb::test {
namespace {

// Counts what the bus carries during a test.
struct BusLog {
    std::vector<float> attacks;
    int deaths = 0;
    int births = 0;
    void OnAttack(float d) { attacks.push_back(d); }
    void OnDie(Zombie*) { ++deaths; }
    void OnBorn(Zombie*) { ++births; }
    // Subscribes for the lifetime of the object, with its own address as the listener. The
    // destructor takes the same three off again, which also holds when a failed ASSERT leaves the
    // test early.
    BusLog() {
        TheEventManager::OnZombieAttack.Add(this, &BusLog::OnAttack);
        TheEventManager::OnZombieDie.Add(this, &BusLog::OnDie);
        TheEventManager::OnZombieBorn.Add(this, &BusLog::OnBorn);
    }
    ~BusLog() {
        TheEventManager::OnZombieAttack.Remove(this, &BusLog::OnAttack);
        TheEventManager::OnZombieDie.Remove(this, &BusLog::OnDie);
        TheEventManager::OnZombieBorn.Remove(this, &BusLog::OnBorn);
    }
};

class ZombieEffectsTest : public ZombieBattleTest {
protected:
    // A walker that will not die of the damage the test deals.
    Zombie* Tough(ZOMBIE kind = ZOMBIE::zombie_6) {
        Zombie* z = Spawn(kind);
        // All three health figures move together, so damage and anything worked out from the
        // original health start from the same 1000.
        z->HEALTH->iHP = z->HEALTH->iOriginalHp = z->HEALTH->iCurrentTotalHeath = 1000;
        return z;
    }
    // Posts the landing directly, with no gun or projectile, at the walker's own centre. The
    // distance is zero, so the range plays no part unless other zombies stand near.
    void Shoot(Zombie* z, WEAPON w, int damage, float range = 1) {
        TheEventManager::PostEvent_OnBulletCompleted(w, z->CenterPos(), range, damage);
    }
};

// Each burn tick takes a fifteenth of the shot's damage in whole points: 150 gives 10, while 14
// gives 0. The flames still run their full course.
TEST_F(ZombieEffectsTest, FiregunUnderFifteenBurnsWithoutDamage) {
    Zombie* z = Tough();
    Shoot(z, WEAPON::firegun, 14);
    EXPECT_TRUE(z->_hitFire);
    EXPECT_EQ(Active(POOLING_OBJECT::fire_of_enemies), 1);
    // Ticks fall at 0, 0.25 and so on up to 3.5 s, and the flames go out at 3.75 s. The checks at
    // 3.7 and 3.8 s sit on either side of that.
    Seconds(3.7f);
    EXPECT_EQ(Active(POOLING_OBJECT::fire_of_enemies), 1);
    Seconds(0.1f);  // 15 ticks a quarter second apart, then one more quarter
    EXPECT_EQ(Active(POOLING_OBJECT::fire_of_enemies), 0);
    EXPECT_FALSE(z->_hitFire);
    EXPECT_FLOAT_EQ(z->HEALTH->iHP, 1000);
}

TEST_F(ZombieEffectsTest, FiregunTicksFifteenTimesAndASecondHitAddsNothing) {
    Zombie* z = Tough();
    Shoot(z, WEAPON::firegun, 150);
    EXPECT_FLOAT_EQ(z->HEALTH->iHP, 990);  // the first tick comes at once
    Seconds(1.0f);
    // Five ticks by now, at 0, 0.25, 0.5, 0.75 and 1.0 s, 10 points each.
    EXPECT_FLOAT_EQ(z->HEALTH->iHP, 950);
    Shoot(z, WEAPON::firegun, 150);
    Seconds(3.0f);
    // Fifteen ticks of 10 in all, from the first shot only. The second hit found the walker
    // already burning and neither added damage nor restarted the count.
    EXPECT_FLOAT_EQ(z->HEALTH->iHP, 850);
    EXPECT_FALSE(z->_hitFire);
}

TEST_F(ZombieEffectsTest, OtherGunsHitAtOnceAndKnockBack) {
    Zombie* z = Tough();
    Frames(2);
    const float x0 = z->transform()->position().x;
    Shoot(z, WEAPON::ak47, 30);
    EXPECT_FLOAT_EQ(z->HEALTH->iHP, 970);
    EXPECT_TRUE(z->bMoveBack);
    Frames(3);
    // Walkers move toward smaller x, so a larger x can only come from the push.
    EXPECT_GT(z->transform()->position().x, x0);  // pushed away from the line
    Seconds(0.1f);
    EXPECT_FALSE(z->bMoveBack);
}

// Each knock-back lasts 0.1 s and clears the shared bMoveBack flag when it ends, whoever set it.
// Hits at 0 and 0.05 s end at 0.1 and 0.15 s. The third, at 0.11 s, sets the flag again, but the
// second's end clears it before the check at 0.16 s, although the third's own time has not run
// out.
TEST_F(ZombieEffectsTest, OverlappingKnockBacksEndWithTheFirstAndNeverWhileAttacking) {
    Zombie* z = Tough();
    Shoot(z, WEAPON::m16, 1);
    Seconds(0.05f);
    Shoot(z, WEAPON::m16, 1);
    Seconds(0.06f);
    EXPECT_FALSE(z->bMoveBack);  // the first ended and cleared it
    Shoot(z, WEAPON::m16, 1);
    EXPECT_TRUE(z->bMoveBack);
    Seconds(0.05f);
    EXPECT_FALSE(z->bMoveBack);  // the second hit's knock-back ended first
    z->SetStatus(ZOMBIE_STATUS::attack);
    Shoot(z, WEAPON::m16, 1);
    EXPECT_FALSE(z->bMoveBack);
}

struct ReachCase {
    bool boss;
    float distance, range;
    bool hit;
};

class ShotReach : public ZombieEffectsTest, public ::testing::WithParamInterface<ReachCase> {};

// A shot reaches a walker up to its range and a boss up to 1.5 times that, both limits included:
// at range 1 a boss is hit from 1.5 but not from 1.6. Only a drop in health is checked, not its
// size.
TEST_P(ShotReach, BossesAreHitFromHalfAsFarAgain) {
    const ReachCase c = GetParam();
    Zombie* z = c.boss ? SpawnBoss(ZOMBIE::boss_mug) : Tough();
    const float hp = z->HEALTH->iHP;
    TheEventManager::PostEvent_OnBulletCompleted(WEAPON::colt_python, z->CenterPos() + Vec2{c.distance, 0}, c.range, 5);
    EXPECT_EQ(z->HEALTH->iHP < hp, c.hit);
}

INSTANTIATE_TEST_SUITE_P(Table, ShotReach,
                         ::testing::Values(ReachCase{false, 1.0f, 1, true}, ReachCase{false, 1.2f, 1, false},
                                           ReachCase{true, 1.4f, 1, true}, ReachCase{true, 1.5f, 1, true},
                                           ReachCase{true, 1.6f, 1, false}));

// Counted from the start of the attack: a blow at 1.5 s, the freeze at 1.55, a second freeze at
// 3.55, still frozen at 5.45, thawed by 5.65. The attack rhythm keeps running underneath, so the
// next blow comes at 6.0 s, and the test ends at 7.15, before the one at 7.5.
TEST_F(ZombieEffectsTest, FreezeStopsAttacksForItsTimeAndIsNotExtended) {
    BusLog bus;
    Zombie* z = Tough(ZOMBIE::zombie_1);  // attacks every 1.5 s
    Frames(1);
    z->SetStatus(ZOMBIE_STATUS::attack);
    Seconds(1.55f);
    ASSERT_EQ(bus.attacks.size(), 1u);
    TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::freeze, z->vCurrentPos.xy());  // 4 s
    EXPECT_TRUE(z->IsFreezing);
    EXPECT_EQ(z->fSpeedMove, 0);
    EXPECT_EQ(Active(POOLING_OBJECT::effect_freeze), 1);
    Seconds(2.0f);
    TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::freeze, z->vCurrentPos.xy());
    Seconds(1.9f);
    EXPECT_EQ(bus.attacks.size(), 1u);  // the turns at 3.0 and 4.5 s were skipped
    EXPECT_TRUE(z->IsFreezing);
    Seconds(0.2f);  // 4 s after the first freeze: thawed, the second did not extend it
    EXPECT_FALSE(z->IsFreezing);
    EXPECT_EQ(Active(POOLING_OBJECT::effect_freeze), 0);
    EXPECT_GT(z->fSpeedMove, 0);
    Seconds(1.5f);
    EXPECT_EQ(bus.attacks.size(), 2u);
    EXPECT_FLOAT_EQ(bus.attacks.back(), z->HEALTH->GetDamage());
}

TEST_F(ZombieEffectsTest, SupportsOutsideTheirRangeDoNothing) {
    Zombie* z = Tough();
    Frames(1);
    const float range = defs->GetSupport(SUPPORT::grenade)->GetRange();
    TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::grenade, z->vCurrentPos.xy() + Vec2{range + 0.1f, 0});
    EXPECT_FLOAT_EQ(z->HEALTH->iHP, 1000);
    // The edge of the range still counts as inside: exactly at it the full damage lands, a tenth
    // further out none does.
    TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::grenade, z->vCurrentPos.xy() + Vec2{range, 0});
    EXPECT_FLOAT_EQ(z->HEALTH->iHP, 1000 - static_cast<float>(defs->GetSupport(SUPPORT::grenade)->GetDamage()));
}

TEST_F(ZombieEffectsTest, AWalkerBackFromItsPoolIsHitWhereItStandsNotWhereItDied) {
    Zombie* z = Spawn(ZOMBIE::zombie_2, {-4, 0});
    Frames(1);  // a step, so its spot is near (-4, 0)
    z->HEALTH->ReduceHp(z->HEALTH->iOriginalHp);
    ASSERT_FALSE(z->gameObject->activeSelf());
    Zombie* again = Spawn(ZOMBIE::zombie_2, {10, 1});
    // The test means something only if the pool hands back the same object, since a stale position
    // could only come from its earlier life.
    ASSERT_EQ(again, z);  // the same copy, before its first step
    again->HEALTH->iHP = again->HEALTH->iOriginalHp = again->HEALTH->iCurrentTotalHeath = 1000;
    // No frame has run since the respawn, so the position used for hits must already be the new
    // one. The grenade at the old spot misses and the one at the new spot lands.
    TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::grenade, {-4, 0});
    EXPECT_FLOAT_EQ(again->HEALTH->iHP, 1000);
    TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::grenade, {10, 1});
    EXPECT_FLOAT_EQ(again->HEALTH->iHP, 1000 - static_cast<float>(defs->GetSupport(SUPPORT::grenade)->GetDamage()));
}

TEST_F(ZombieEffectsTest, PoisonTicksEveryPointEightSecondsAndStacks) {
    Zombie* z = Tough();
    // The percentage is taken from iOriginalHp, which stays at 200 while iHP falls, so each tick
    // is the same 4 points.
    z->HEALTH->iHP = z->HEALTH->iOriginalHp = 200;
    z->StartRoutine(z->Poison(3, 2));  // 200 * 0.01 + 2 = 4 a tick
    // Steps add up: the checks fall at 0.75, 0.85, 1.55, 1.65, 2.35, 2.45 and 3.95 s, around ticks
    // at 0.8, 1.6 and 2.4. Unlike fire, the first tick waits a full interval, and nothing follows
    // the third.
    const std::vector<std::pair<float, float>> timeline = {{0.75f, 200}, {0.1f, 196}, {0.7f, 196},
                                                           {0.1f, 192}, {0.7f, 192}, {0.1f, 188}, {1.5f, 188}};
    for (auto [dt, hp] : timeline) {
        Seconds(dt);
        EXPECT_FLOAT_EQ(z->HEALTH->iHP, hp);
    }
    z->StartRoutine(z->Poison(3.5f, 2));  // 3.5 counts as four ticks
    z->StartRoutine(z->Poison(1, 2));
    Seconds(0.85f);
    // Both doses tick at 0.8 s, so 188 drops by 8. The shorter one is then spent, and the longer
    // one's remaining three ticks take 12 more, down to 168.
    EXPECT_FLOAT_EQ(z->HEALTH->iHP, 180);
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(z->HEALTH->iHP, 168);
}

TEST_F(ZombieEffectsTest, EnragedWalkerIsFasterAndLargerButNeverABoss) {
    ZombieData* d = Data(ZOMBIE::zombie_1);
    d->fSpeed = 1;
    Zombie* z = Spawn(ZOMBIE::zombie_1, {5, 0}, HAT_OF_ZOMBIE::NO_HAT, WEAPON_OF_ZOMBIE::NO_WEAPON,
                      SHIELD_OF_ZOMBIE::NO_SHIELD, true);
    // Rage multiplies the speed by four: from x = 5 the walker covers 4 units in the second below
    // and arrives near 1.
    EXPECT_FLOAT_EQ(z->fSpeedMove, 4);
    EXPECT_FLOAT_EQ(z->transform()->localScale.x, 1.5f);
    Seconds(1.0f);
    EXPECT_NEAR(z->transform()->position().x, 1.0f, 0.1f);
    EXPECT_FLOAT_EQ(z->transform()->position().z, z->transform()->position().y);  // depth follows y

    Zombie* boss = SpawnBoss(ZOMBIE::boss_frog);
    // The same flag passed to a boss leaves its scale at 1.
    boss->Init({6, -2}, true);
    EXPECT_FLOAT_EQ(boss->transform()->localScale.x, 1);
}

TEST_F(ZombieEffectsTest, WalkerDeathLeavesStainAndSplashAndIsPostedOnce) {
    BusLog bus;
    Zombie* z = Spawn(ZOMBIE::zombie_2);
    z->HEALTH->ReduceHp(z->HEALTH->iOriginalHp);
    z->HEALTH->ReduceHp(10);  // a dead zombie takes nothing more
    EXPECT_EQ(bus.deaths, 1);
    EXPECT_FALSE(z->ALIVE);
    EXPECT_FALSE(z->gameObject->activeSelf());
    // A dead walker is moved far off the field as well as deactivated.
    EXPECT_EQ(z->transform()->position(), (Vec3{100, 100, 0}));
    EXPECT_EQ(Active(POOLING_OBJECT::blood_of_zombie), 1);
    EXPECT_EQ(Active(POOLING_OBJECT::zombie_blood_exploison), 1);
}

TEST_F(ZombieEffectsTest, FlyerDeathSplashesButLeavesNoStain) {
    BusLog bus;
    Zombie* z = Spawn(ZOMBIE::ruoi, {5, 1});
    z->HEALTH->ReduceHp(z->HEALTH->iOriginalHp);
    EXPECT_EQ(bus.deaths, 1);
    EXPECT_EQ(Active(POOLING_OBJECT::blood_of_zombie), 0);
    EXPECT_EQ(Active(POOLING_OBJECT::zombie_blood_exploison), 1);
}

// ALIVE turns false at once, but the death event and the deactivation wait three seconds. The shot
// beforehand lights a fire that would burn for 3.75 s, so finding no flames at 3.1 s shows that
// they were removed with the boss and did not simply burn out.
TEST_F(ZombieEffectsTest, BossDiesThreeSecondsAfterItsLastPoint) {
    BusLog bus;
    Zombie* boss = SpawnBoss(ZOMBIE::boss_soldier);
    Shoot(boss, WEAPON::firegun, 30);
    boss->HEALTH->ReduceHp(boss->HEALTH->iOriginalHp);
    EXPECT_FALSE(boss->ALIVE);
    EXPECT_EQ(bus.deaths, 0);
    Seconds(2.9f);
    EXPECT_TRUE(boss->gameObject->activeSelf());
    EXPECT_EQ(bus.deaths, 0);
    Seconds(0.2f);
    EXPECT_EQ(bus.deaths, 1);
    EXPECT_FALSE(boss->gameObject->activeSelf());
    EXPECT_EQ(Active(POOLING_OBJECT::fire_of_enemies), 0);  // its flames went with it
}

TEST_F(ZombieEffectsTest, AttacksOnlyWhileThePlayIsOn) {
    BusLog bus;
    Zombie* z = Tough(ZOMBIE::zombie_1);
    z->SetStatus(ZOMBIE_STATUS::attack);
    game.eGameStatus = GS::pause;
    // Long enough for the turns at 1.5 and 3.0 s to pass without a blow. They are not made up
    // afterwards: the 1.5 s of play that follows brings exactly one.
    Seconds(3.1f);
    EXPECT_TRUE(bus.attacks.empty());
    game.eGameStatus = GS::playing;
    Seconds(1.5f);
    EXPECT_EQ(bus.attacks.size(), 1u);
}

}  // namespace
}  // namespace lb::test
