// Player projectiles: the straight bullet, the rocket on its waypoints, its smoke, the flame
// puff's look and the electric arc.
#include <gtest/gtest.h>

#include "WeaponFixture.h"
#include "battle/Bullet.h"
#include "battle/BulletBazoka.h"
#include "battle/BulletFire.h"
#include "battle/ElectricLine.h"
#include "battle/Gun_Bazoka.h"
#include "battle/Gun_Electric.h"
#include "battle/SmockOfBazoka.h"
#include "platform/LineRenderer.h"
#include "platform/SpriteRenderer.h"
#include "platform/headless/RecordingRenderDevice.h"

namespace lb::test {
namespace {

// Steps bullets, rockets, smoke puffs and the electric arc frame by frame and checks where they
// are, how they look and what they announce. The first group takes copies straight from the pools,
// sets them up and only then activates them. The bazooka and electric groups give a soldier the
// gun and work through its hand, most of them by holding a touch point. Landings and shots are
// collected by the shared fixture, and the expected numbers count on 60 frames a second.
class ProjectileTest : public WeaponBattleTest {
protected:
    GameObject* Take(POOLING_OBJECT kind) {
        return TheObjectPoolingManager::Instance->GetObjectPooling(kind)->GetObject();
    }
    int ActiveCopies(POOLING_OBJECT kind) {
        int n = 0;
        // Covers copies the pool has added by growing too; a null slot is skipped.
        for (GameObject* o : TheObjectPoolingManager::Instance->GetObjectPooling(kind)->LIST_POOL)
            if (o && o->activeSelf()) ++n;
        return n;
    }
    // A rocket set up on `path` as the bazooka hand does, heading `heading` degrees.
    BulletBazoka* Rocket(const std::vector<Vec2>& path, float heading = 0) {
        GameObject* obj = Take(POOLING_OBJECT::bullet_of_bazoka);
        auto* rocket = obj->GetComponent<BulletBazoka>();
        rocket->Setup(path, 2.0f, 300);
        // Needs at least one point in the path. Place and heading are set before activation, so
        // the first frame already starts from them; the heading matters because later turns are
        // limited relative to it.
        obj->transform.SetPosition(path.front());
        obj->transform.SetRotation(heading);
        obj->SetActive(true);
        return rocket;
    }
    // The one landing so far, with these values.
    void ExpectOneLanding(WEAPON weapon, Vec2 pos, float range, int damage) {
        // A failed ASSERT leaves only this helper, before landings[0] is read. Callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE so that the test stops as well.
        ASSERT_EQ(landings.size(), 1u);
        EXPECT_EQ(landings[0].weapon, weapon);
        EXPECT_EQ(landings[0].pos, pos);
        EXPECT_FLOAT_EQ(landings[0].range, range);
        EXPECT_EQ(landings[0].damage, damage);
    }
};

// Speed 10, five units away: it lands after about half a second, once, on its target.
TEST_F(ProjectileTest, ABulletFliesAtItsSpeedAndLandsOnceOnItsTarget) {
    GameObject* obj = Take(POOLING_OBJECT::bullet);
    auto* bullet = obj->GetComponent<Bullet>();
    bullet->fSpeed = 10;
    bullet->SetBullet(WEAPON::m16, {0, 0}, {5, 0}, 0, 1.5f, 40);
    obj->SetActive(true);
    // At 10/60 of a unit a frame, 28 frames cover about 4.67 units, short of the target. Four more
    // would make 5.33, yet the landing must be reported at exactly 5.
    Frames(28);
    EXPECT_TRUE(landings.empty());
    EXPECT_GT(obj->transform.position().x, 4.4f);
    Frames(4);
    ASSERT_NO_FATAL_FAILURE(ExpectOneLanding(WEAPON::m16, {5, 0}, 1.5f, 40));
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(obj->transform.position().xy(), (Vec2{100, 100}));
    // The copy is parked and inactive by now; half a second more must not announce the same shot
    // again.
    Frames(30);
    EXPECT_EQ(landings.size(), 1u);
}

TEST_F(ProjectileTest, ABulletAimedAtItsStartLandsOnItsFirstFrame) {
    GameObject* obj = Take(POOLING_OBJECT::bullet);
    // Start and target coincide, so there is no direction to fly in; the bullet has to land all
    // the same instead of staying in the air.
    obj->GetComponent<Bullet>()->SetBullet(WEAPON::ak47, {1, 1}, {1, 1}, 0, 1, 10);
    obj->SetActive(true);
    Frames(1);
    EXPECT_EQ(landings.size(), 1u);
}

TEST_F(ProjectileTest, TheBulletsLookAndTurnComeFromTheShot) {
    GameObject* obj = Take(POOLING_OBJECT::bullet);
    auto* bullet = obj->GetComponent<Bullet>();
    const Sprite* look = Resources::Load<Sprite>("projectiles/bullet_shotgun");
    // Look and scale are optional arguments that the other shots leave out. They take effect
    // within the call: the checks follow without activation or a frame.
    bullet->SetBullet(WEAPON::ak47, {0, 0}, {5, 5}, 45, 1, 10, look, Vec3{0.6f, 0.6f, 0});
    EXPECT_EQ(obj->GetComponent<SpriteRenderer>()->sprite, look);
    EXPECT_FLOAT_EQ(obj->transform.localScale.x, 0.6f);
    EXPECT_FLOAT_EQ(obj->transform.rotation(), 45);
}

// An enemy bullet lands as an enemy shot and hits the line.
TEST_F(ProjectileTest, AnEnemyBulletAnnouncesItsLandingAndItsAttack) {
    std::vector<ZOMBIE> enemyLandings;
    std::vector<float> attacks;
    TheEventManager::OnZombieBulletCompleted.Add(&enemyLandings,
                                                 [&enemyLandings](ZOMBIE z, Vec2) { enemyLandings.push_back(z); });
    TheEventManager::OnZombieAttack.Add(&attacks, [&attacks](float d) { attacks.push_back(d); });
    GameObject* obj = Take(POOLING_OBJECT::bullet);
    // The call for an enemy takes no range. Its last argument, 7, is the damage that comes back
    // through OnZombieAttack, while the player's landings stay empty.
    obj->GetComponent<Bullet>()->SetBullet(ZOMBIE::ruoi, {0, 0}, {-1, 0}, 0, 7);
    obj->SetActive(true);
    Frames(5);
    EXPECT_TRUE(landings.empty());
    ASSERT_EQ(enemyLandings.size(), 1u);
    EXPECT_EQ(enemyLandings[0], ZOMBIE::ruoi);
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_FLOAT_EQ(attacks[0], 7.0f);
}

// A, B, C: it flies to B, then to C, and explodes there as the bazooka.
TEST_F(ProjectileTest, ARocketVisitsItsWaypointsAndExplodesOnTheLast) {
    BulletBazoka* rocket = Rocket({{0, 0}, {3, 0}, {3, 3}});
    Frames(1);
    // The first frame only ticks off the start point, moving the index from 0 to 1. That is why
    // the whole flight takes 1 + 6 + 6 frames for 6 units.
    EXPECT_EQ(rocket->iIndexOfPath, 1);
    Frames(6);  // 0.5 a frame: B after 6 steps
    EXPECT_EQ(rocket->iIndexOfPath, 2);
    EXPECT_EQ(rocket->vCurrentPos, (Vec2{3, 0}));
    EXPECT_TRUE(landings.empty());
    Frames(6);
    ASSERT_NO_FATAL_FAILURE(ExpectOneLanding(WEAPON::bazoka, {3, 3}, 2.0f, 300));
    EXPECT_FALSE(rocket->bAllowMove);
    EXPECT_FALSE(rocket->gameObject->activeSelf());
}

// The heading changes by 90 degrees at B, but the rocket turns only 30 there.
TEST_F(ProjectileTest, ARocketTurnsAtMostThirtyDegreesAtAWaypoint) {
    BulletBazoka* rocket = Rocket({{0, 0}, {1, 0}, {1, 5}}, 0);
    Frames(1);
    EXPECT_NEAR(rocket->transform()->rotation(), 0, 1e-3f);
    Frames(2);
    // angle holds the wanted heading of the next leg, here straight up from (1, 0) to (1, 5),
    // while the transform holds the turn made so far. The two can differ, because the flight
    // follows the waypoints and not the direction the rocket faces.
    EXPECT_NEAR(rocket->angle, 90, 1e-3f);
    EXPECT_NEAR(rocket->transform()->rotation(), 30, 1e-3f);
}

// Sharp bends are taken in steps: each waypoint turns by at most 30 degrees more.
TEST_F(ProjectileTest, TurnsAddUpOverSeveralWaypoints) {
    // The points lie one step of 0.5 apart, so after the first frame each frame reaches another
    // one: 30, 60, 90. The next leg also wants 90, so the turn stops there. The last point would
    // be reached on the sixth frame, after the checks.
    BulletBazoka* rocket = Rocket({{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0.5f, 1}, {0.5f, 1.5f}, {0.5f, 2}}, 0);
    Frames(2);
    EXPECT_NEAR(rocket->transform()->rotation(), 30, 1e-3f);
    Frames(1);
    EXPECT_NEAR(rocket->transform()->rotation(), 60, 1e-3f);
    Frames(1);
    EXPECT_NEAR(rocket->transform()->rotation(), 90, 1e-3f);
    Frames(1);
    EXPECT_NEAR(rocket->transform()->rotation(), 90, 1e-3f);
}

TEST_F(ProjectileTest, APausedRocketHangsInPlaceAndGoesOnAfterwards) {
    BulletBazoka* rocket = Rocket({{0, 0}, {10, 0}});
    Frames(3);
    const Vec2 at = rocket->vCurrentPos;
    const int puffs = ActiveCopies(POOLING_OBJECT::smock_of_bazoka);
    // Two separate ways to pause, a time scale of 0 and the game status; each must stop the rocket
    // by itself.
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(rocket->vCurrentPos, at);
    Time::SetTimeScale(1);
    game.eGameStatus = GS::pause;
    Frames(10);
    EXPECT_EQ(rocket->vCurrentPos, at);
    // At most, not equal: old puffs may fade out meanwhile, but no new one may appear.
    EXPECT_LE(ActiveCopies(POOLING_OBJECT::smock_of_bazoka), puffs);
    game.eGameStatus = GS::playing;
    Frames(1);
    EXPECT_GT(rocket->vCurrentPos.x, at.x);
}

TEST_F(ProjectileTest, ARocketWithASinglePointLandsWhereItStarts) {
    // The only point is both start and end, so ticking it off on the first frame already completes
    // the path.
    Rocket({{2, 1}});
    Frames(1);
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].pos, (Vec2{2, 1}));
}

TEST_F(ProjectileTest, ARocketTrailsSmoke) {
    Rocket({{-6, 0}, {8, 0}});
    // The path of 14 units takes 28 steps, so the rocket is still flying, and no puff is old
    // enough to have faded.
    Frames(10);
    EXPECT_GE(ActiveCopies(POOLING_OBJECT::smock_of_bazoka), 3);
}

// A puff fades by 0.008 a frame: gone after 125 frames, having risen 1.25 units.
TEST_F(ProjectileTest, ASmokePuffFadesOutInOneHundredTwentyFiveFrames) {
    GameObject* obj = Take(POOLING_OBJECT::smock_of_bazoka);
    obj->transform.SetPosition(Vec2{0, 0});
    obj->SetActive(true);
    auto* puff = obj->GetComponent<SmockOfBazoka>();
    // The starting scale is read first because the shrinking is relative to it: 0.01 a frame, 1.0
    // after 100 frames.
    const float scale = obj->transform.localScale.x;
    Frames(100);
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_NEAR(obj->transform.position().y, 1.0f, 1e-3f);
    EXPECT_NEAR(obj->transform.localScale.x, scale - 1.0f, 1e-3f);
    Frames(25);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_LE(puff->m_Color.a, 0.0f);
    // Read from the puff's own position, since the copy has already retired.
    EXPECT_NEAR(puff->vCurrentPos.y, 1.25f, 2e-3f);
}

TEST_F(ProjectileTest, AFlamePuffGrowsAndSpinsWhileItFlies) {
    GameObject* obj = Take(POOLING_OBJECT::bullet_fire);
    obj->GetComponent<Bullet>()->SetBullet(WEAPON::firegun, {0, 0}, {8, 0}, 0, 1, 10);
    obj->SetActive(true);
    // The target is 8 units off so that the puff is still in flight here. From heading 0 it has
    // turned by 8 degrees a frame, clockwise and therefore negative.
    Frames(10);
    EXPECT_NEAR(obj->transform.localScale.x, 1.5f, 1e-3f);
    EXPECT_NEAR(obj->transform.rotation(), -80.0f, 1e-2f);
}

class BazookaPathTest : public WeaponBattleTest {
protected:
    Gun_Bazoka* Bazooka() {
        // The ammo is set before the soldier spawns with the gun.
        Gun(WEAPON::bazoka)->DATA()->iCurrentAmmo = 20;
        SpawnSoldier({WEAPON::bazoka});
        return dynamic_cast<Gun_Bazoka*>(Hand());
    }
};

struct PathCase {
    float x;
    const char* group;  // which marker group the path follows
};

class BazookaPathTable : public BazookaPathTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(BazookaPathTable, TheTargetsXChoosesTheGroupAndThePathEndsOnTheTarget) {
    const PathCase c = GetParam();
    Gun_Bazoka* hand = Bazooka();
    ASSERT_NE(hand, nullptr);
    const Vec2 target{c.x, -1};
    hand->RotateGun(target);
    hand->UpdateRoad(target);
    // A name other than "far" or "closer" falls through to the near group.
    Transform* group = std::string(c.group) == "far"      ? hand->GROUP_PATH_FAR
                       : std::string(c.group) == "closer" ? hand->GROUP_PATH_CLOSER
                                                          : hand->GROUP_PATH_NEAR;
    ASSERT_EQ(static_cast<int>(hand->LIST_PATH.size()), group->childCount());
    // The last marker is left out: its place in the path is taken by the target itself.
    for (int i = 0; i + 1 < group->childCount(); ++i)
        EXPECT_EQ(hand->LIST_PATH[static_cast<size_t>(i)], group->GetChild(i)->position().xy());
    EXPECT_EQ(hand->LIST_PATH.back(), target);
}

// The cases bracket both switch points: near gives way to far between 5.7 and 6, and closer to
// near between 0.2 and 0.5.
INSTANTIATE_TEST_SUITE_P(Targets, BazookaPathTable,
                         ::testing::Values(PathCase{6, "far"}, PathCase{8.5f, "far"}, PathCase{5.7f, "near"},
                                           PathCase{3, "near"}, PathCase{0.5f, "near"}, PathCase{0.2f, "closer"},
                                           PathCase{-4, "closer"}));

// The rocket leaves 0.05 s after the trigger, from the muzzle, and explodes on the touched point.
TEST_F(BazookaPathTest, ABazookaShotFliesItsPathToTheTouchedPoint) {
    Gun_Bazoka* hand = Bazooka();
    EXPECT_GT(hand->iTotalFar, 2);
    Hold({7, -2});
    // Two frames are 0.033 s, inside the 0.05 s delay; three more make 0.083 s, past it.
    Frames(2);
    EXPECT_EQ(shots, 0);
    Frames(3);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(hand->LIST_PATH.back(), hand->vInputPos);
    Release();
    Seconds(1.5f);
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].weapon, WEAPON::bazoka);
    EXPECT_NEAR(landings[0].pos.x, 7, 0.02f);
    EXPECT_NEAR(landings[0].pos.y, -2, 0.02f);
    EXPECT_EQ(landings[0].damage, hand->iDamageOfGun);
}

TEST_F(BazookaPathTest, ChoosingAnotherWeaponCancelsAPendingLaunch) {
    Gun(WEAPON::bazoka)->DATA()->iCurrentAmmo = 20;
    Soldier* s = SpawnSoldier({WEAPON::bazoka, WEAPON::ak47});
    Hold({7, -2});
    Frames(2);
    // The switch comes 0.033 s after the trigger, before the launch. The ammo still at 20
    // afterwards shows that the round is paid for at launch, so a cancelled one costs nothing.
    s->WEAPON_MANAGER.ChooseWeapon(WEAPON::ak47);
    Release();
    Seconds(0.5f);
    EXPECT_EQ(Gun(WEAPON::bazoka)->DATA()->iCurrentAmmo, 20);
}

class ElectricTest : public WeaponBattleTest {
protected:
    // Counts quads by sprite name in what the device holds now. The arc going from 1 back to 0
    // relies on earlier frames not adding up.
    int Drawn(const std::string& sprite) const {
        int n = 0;
        for (const std::string& name : device.quadNames())
            if (name == sprite) ++n;
        return n;
    }
    RecordingRenderDevice device{1280, 720};
};

// The arc is drawn for the frames it is shown, from the muzzle to the hit point.
TEST_F(ElectricTest, TheArcIsDrawnWhileItShows) {
    backend.SetRenderDevice(&device);
    Gun(WEAPON::stun_gun)->DATA()->iCurrentAmmo = 50;
    SpawnSoldier({WEAPON::stun_gun});
    Frames(1);
    EXPECT_EQ(Drawn("projectiles/arc_1"), 0);
    Hold({4, 1});
    Frames(2);
    EXPECT_EQ(Drawn("projectiles/arc_1"), 1);
    EXPECT_EQ(Drawn("guns/stun_gun_flash"), 1);
    Frames(4);
    EXPECT_EQ(Drawn("projectiles/arc_1"), 0);
    // The device is a member of this class and is destroyed before the base fixture, so the
    // backend has to let go of it first.
    backend.SetRenderDevice(nullptr);
}

// Nothing flies: the hit is announced at once at the arc's end; the arc shows for 0.05 s and
// alternates its two looks.
TEST_F(ElectricTest, TheArcHitsAtOnceShowsBrieflyAndAlternatesItsLooks) {
    Gun(WEAPON::stun_gun)->DATA()->iCurrentAmmo = 50;
    SpawnSoldier({WEAPON::stun_gun});
    auto* hand = dynamic_cast<Gun_Electric*>(Hand());
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(hand->line_renderer, nullptr);
    LineRenderer* line = hand->line_renderer->line_renderer;
    EXPECT_FALSE(line->enabled());
    Hold({4, 1});
    Frames(2);
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].weapon, WEAPON::stun_gun);
    // The arc may end up to 1.3 units away from the touched point, with a little added for
    // rounding. Its drawn end is therefore compared with the announced landing and not with the
    // touch.
    EXPECT_LE(Vec2::Distance(landings[0].pos, hand->vInputPos), 1.3f + 1e-4f);
    EXPECT_TRUE(line->enabled());
    EXPECT_EQ(line->sprite, hand->line_renderer->maThunder1);
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_FLOAT_EQ(line->GetPosition(0).z, -40);
    EXPECT_FLOAT_EQ(line->GetPosition(1).z, -40);
    EXPECT_EQ(line->GetPosition(1).xy(), landings[0].pos);
    Frames(4);
    EXPECT_FALSE(line->enabled());
    Release();
    Frames(2);
    // Waits up to 60 frames, one second, for the gun to fire again. It stops at the second landing
    // because a third shot would switch the look back.
    for (int i = 0; i < 60 && landings.size() < 2; ++i) {
        Hold({4, 1});
        Frames(1);
    }
    ASSERT_EQ(landings.size(), 2u);
    EXPECT_EQ(line->sprite, hand->line_renderer->maThunder2);
}

}  // namespace
}  // namespace lb::test
