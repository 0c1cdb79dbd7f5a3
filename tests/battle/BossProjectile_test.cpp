// Bosses' burst cycle, flyers' shots and the enemy projectiles with their curve.
#include <string>
#include <vector>

#include "battle/Bezier.h"
#include "battle/BulletBoss_Frog.h"
#include "battle/BulletBoss_Soldier.h"
#include "battle/FlyingZombie.h"
#include "battle/ZombieBoss.h"
#include "battle/ZombieBullet.h"
#include "battle/ZombieFixture.h"
#include "platform/headless/RecordingAudioDevice.h"
#include "platform/PlatformSystems.h"
#include "platform/Animator.h"
#include "platform/AudioClip.h"
#include "content/SoundManagers.h"

namespace lb::test {
namespace {

// `high` is how far the curve's middle control point is raised above the midpoint, and `t` is the
// share of the way from 0 to 1.
struct CurveCase {
    Vec2 from, to;
    float high, t;
    Vec2 expected;
};

class BezierCurve : public ::testing::TestWithParam<CurveCase> {};

// The expected point is (1-t)² of the start, 2t(1-t) of the raised midpoint and t² of the end.
// Halfway from (0, 0) to (4, 0) with a lift of 5, the control point is (2, 5) and the height is
// half of 5, so 2.5.
TEST_P(BezierCurve, QuadraticThroughTheRaisedMidpoint) {
    const CurveCase c = GetParam();
    Bezier b;
    const Vec2 p = b.GetBezier(c.from, c.to, c.high, c.t);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
    // The call also leaves its result and the remaining share, 1 - t, in the object.
    EXPECT_EQ(b.vBezier, p);
    EXPECT_FLOAT_EQ(b._detal, 1 - c.t);
}

INSTANTIATE_TEST_SUITE_P(Table, BezierCurve,
                         ::testing::Values(CurveCase{{0, 0}, {4, 0}, 5, 0, {0, 0}},
                                           CurveCase{{0, 0}, {4, 0}, 5, 0.5f, {2, 2.5f}},
                                           CurveCase{{0, 0}, {4, 0}, 5, 1, {4, 0}},
                                           CurveCase{{6, 1}, {-8, 2}, 5, 0.95f, {-7.3f, 2.425f}}));

// Listens for as long as it lives. The events are given its address, so it should stay a local
// that is neither copied nor moved.
struct AttackLog {
    std::vector<float> attacks;
    std::vector<ZOMBIE> landings;
    void OnAttack(float d) { attacks.push_back(d); }
    void OnLanding(ZOMBIE z, Vec2) { landings.push_back(z); }
    AttackLog() {
        TheEventManager::OnZombieAttack.Add(this, &AttackLog::OnAttack);
        TheEventManager::OnZombieBulletCompleted.Add(this, &AttackLog::OnLanding);
    }
    ~AttackLog() {
        TheEventManager::OnZombieAttack.Remove(this, &AttackLog::OnAttack);
        TheEventManager::OnZombieBulletCompleted.Remove(this, &AttackLog::OnLanding);
    }
};

class BossTest : public ZombieBattleTest {
protected:
    // The sound manager over a recording device, for the shots' sounds.
    void SetUp() override {
        backend.SetAudioDevice(&audio);
        ZombieBattleTest::SetUp();
        // A fatal failure in the base set-up returns only from there, so it has to be asked for
        // before building on top.
        if (HasFatalFailure()) return;
        PlatformSystems::Install();
        AudioClip::InstallLoader();
        BuildTheSoundManager();
    }
    // How often `clip` was played since the last Clear.
    int Heard(const std::string& clip) const {
        int n = 0;
        for (const std::string& name : audio.EffectNames()) n += name == clip;
        return n;
    }
    template <class T>
    int Count() {
        // Counts what is in play: objects that are switched off, such as landed shots waiting for
        // reuse, are left out.
        int n = 0;
        for (auto& o : Engine::Get().objects())
            if (!o->destroyed() && o->activeInHierarchy() && o->GetComponent<T>()) ++n;
        return n;
    }
    // A boss standing on its walk point, so its next step starts the burst.
    ZombieBoss* BossAtItsPoint(ZOMBIE kind) {
        // The cast is unchecked, so `kind` must be one whose component is a ZombieBoss.
        auto* boss = static_cast<ZombieBoss*>(SpawnBoss(kind));
        boss->vTargetPos = boss->vCurrentPos;
        return boss;
    }

    RecordingAudioDevice audio;
};

TEST_F(BossTest, FrogFiresThreeStonesATenthApartThenWalksOn) {
    ZombieBoss* boss = BossAtItsPoint(ZOMBIE::boss_frog);
    Frames(1);
    EXPECT_EQ(boss->ebossStatus, ZombieBoss::Status::idie);
    // The stones leave at 2.3, 2.4 and 2.5 s, and the checks fall about midway between those
    // moments, so a frame more or less does not matter. The rest lasts until 5.0 s, which the last
    // two checks enclose at about 4.85 and 5.15 s.
    Seconds(2.25f);
    EXPECT_EQ(boss->ebossStatus, ZombieBoss::Status::attack);
    EXPECT_EQ(Count<BulletBoss_Frog>(), 0);
    Seconds(0.1f);  // 2.3 s: the first stone
    EXPECT_EQ(Count<BulletBoss_Frog>(), 1);
    Seconds(0.1f);
    EXPECT_EQ(Count<BulletBoss_Frog>(), 2);
    Seconds(0.1f);
    EXPECT_EQ(Count<BulletBoss_Frog>(), 3);
    Seconds(2.3f);
    EXPECT_EQ(boss->ebossStatus, ZombieBoss::Status::attack);  // resting in its idle pose
    Seconds(0.3f);
    EXPECT_EQ(boss->ebossStatus, ZombieBoss::Status::walk);
}

struct BurstCase {
    ZOMBIE kind;
    int shots;
    const char* sound;  // heard once as the burst begins
};

// The test library finds this by argument lookup and names the boss in its messages instead of
// dumping the bytes of the struct.
void PrintTo(const BurstCase& c, std::ostream* os) { *os << EnumName(c.kind); }

// BossTest is already a test fixture, so the parameter comes from the interface class and not from
// a second fixture base.
class BossBurst : public BossTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(BossBurst, ShotsAndSoundPerKind) {
    const BurstCase c = GetParam();
    BossAtItsPoint(c.kind);
    Frames(1);
    audio.Clear();
    Seconds(1.95f);
    EXPECT_EQ(Heard(c.sound), 0) << "not before the two-second wait";
    // By 3.0 s the whole burst has left and is still in the air: the frog's first stone, fired at
    // 2.3 s, lands only at about 3.25 s.
    Seconds(1.05f);
    // The frog and the mug fire the same component; only the soldier has one of its own.
    const int n = c.kind == ZOMBIE::boss_soldier ? Count<BulletBoss_Soldier>() : Count<BulletBoss_Frog>();
    EXPECT_EQ(n, c.shots);
    EXPECT_EQ(Heard(c.sound), 1);
    for (const char* other : {"sfx_boss_shot_stone", "sfx_boss_shot_fire", "sfx_zom_bullet_explosion"}) {
        if (std::string(other) != c.sound) {
            EXPECT_EQ(Heard(other), 0) << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BossBurst,
                         ::testing::Values(BurstCase{ZOMBIE::boss_frog, 3, "sfx_boss_shot_stone"},
                                           BurstCase{ZOMBIE::boss_mug, 2, "sfx_zom_bullet_explosion"},
                                           BurstCase{ZOMBIE::boss_soldier, 1, "sfx_boss_shot_fire"}),
                         [](const auto& info) { return std::string(EnumName(info.param.kind)); });

TEST_F(BossTest, FreezingTheFrogMidBurstStopsItAndItWalksOnAfterTheThaw) {
    ZombieBoss* boss = BossAtItsPoint(ZOMBIE::boss_frog);
    Frames(1);
    Seconds(2.35f);
    ASSERT_EQ(Count<BulletBoss_Frog>(), 1);
    boss->StartRoutine(boss->Freeze(2.0f));
    // Long enough to pass 2.4 and 2.5 s, when the other two stones would have left, while the
    // first is still flying.
    Seconds(0.3f);
    EXPECT_EQ(Count<BulletBoss_Frog>(), 1);
    EXPECT_EQ(boss->ebossStatus, ZombieBoss::Status::walk);
    const Vec3 frozenAt = boss->transform()->position();
    // 1.3 s into a freeze of 2 s the boss must not have moved. The next check comes 0.8 s after
    // the thaw.
    Seconds(1.0f);
    EXPECT_EQ(boss->transform()->position(), frozenAt);
    Seconds(1.5f);
    EXPECT_NE(boss->transform()->position(), frozenAt);  // thawed and walking to its next point
}

TEST_F(BossTest, AFreezeInTheHalfSecondAfterTheLastStoneEndsTheBurstThere) {
    ZombieBoss* boss = BossAtItsPoint(ZOMBIE::boss_frog);
    Frames(1);
    Seconds(2.6f);  // the third stone left at 2.5 s
    ASSERT_EQ(Count<BulletBoss_Frog>(), 3);
    ASSERT_EQ(boss->ebossStatus, ZombieBoss::Status::attack);
    boss->StartRoutine(boss->Freeze(1.0f));
    // The freeze itself lasts until 3.6 s, so the status changes while the boss is still frozen.
    Seconds(0.5f);  // past the check at 3.0 s
    EXPECT_EQ(boss->ebossStatus, ZombieBoss::Status::walk) << "aborted, not resting until 5.0 s";
    EXPECT_NE(boss->m_animator->currentClip(), boss->aniIdie);
}

TEST_F(BossTest, LaterBurstsFireTheSameStonesAgain) {
    ZombieBoss* boss = BossAtItsPoint(ZOMBIE::boss_frog);
    Frames(1);
    Seconds(5.5f);  // one burst, its stones landed, walking again
    ASSERT_EQ(boss->ebossStatus, ZombieBoss::Status::walk);
    ASSERT_EQ(Count<BulletBoss_Frog>(), 0);
    // Unlike Count, this includes stones that are switched off. Three before and three after the
    // second burst means that the same objects are fired again.
    const auto stones = [] {
        int n = 0;
        for (auto& o : Engine::Get().objects()) n += !o->destroyed() && o->GetComponent<BulletBoss_Frog>();
        return n;
    };
    ASSERT_EQ(stones(), 3);
    // Puts the boss back on its walk point, which starts another burst.
    boss->vTargetPos = boss->vCurrentPos;
    Frames(1);
    Seconds(2.6f);
    EXPECT_EQ(Count<BulletBoss_Frog>(), 3);
    EXPECT_EQ(stones(), 3);
    // Each stone starts its curve at the muzzle again.
    for (auto& o : Engine::Get().objects())
        if (auto* stone = o->activeSelf() ? o->GetComponent<BulletBoss_Frog>() : nullptr) {
            // A stone that kept the time of its last flight would still be at 0.95 and land at
            // once.
            EXPECT_LT(stone->fTimeBezier, 0.95f);
            EXPECT_FALSE(stone->vOriginalPos == stone->vTagetPos);
        }
}

TEST_F(BossTest, ArcingStoneLandsAtNinetyFivePercentAndRetires) {
    AttackLog log;
    GameObject* stone = Instantiate(*Resources::LoadTemplate("Templates/Projectiles/boss_frog"), Vec3{5, 1, 0});
    auto* shot = stone->GetComponent<BulletBoss_Frog>();
    // At speed 1 the curve's share grows by one a second, so the landing falls at 0.95 s, between
    // the checks at 0.9 and 1.0 s.
    ASSERT_FLOAT_EQ(shot->fSpeed, 1);
    const int damage = shot->iDamage;  // the stone is gone after its landing
    Seconds(0.9f);
    EXPECT_TRUE(log.attacks.empty());
    EXPECT_GT(Active(POOLING_OBJECT::smock_of_bazoka), 0);  // smoke trail
    Seconds(0.1f);
    ASSERT_EQ(log.attacks.size(), 1u);
    EXPECT_FLOAT_EQ(log.attacks[0], static_cast<float>(damage));
    EXPECT_EQ(Count<BulletBoss_Frog>(), 0);
    EXPECT_EQ(Active(POOLING_OBJECT::main_exploison), 1);
    EXPECT_TRUE(log.landings.empty());  // boss shots post no landing event
}

TEST_F(BossTest, SoldierRocketFliesLevelToTheLine) {
    AttackLog log;
    GameObject* rocket = Instantiate(*Resources::LoadTemplate("Templates/Projectiles/boss_soldier"), Vec3{4, -1, 0});
    auto* shot = rocket->GetComponent<BulletBoss_Soldier>();
    // The rocket needs a frame before its target can be read. The target's x varies within a
    // range, but its y is that of the start, which keeps the flight level.
    Frames(1);
    EXPECT_GE(shot->vTargetPos.x, -8.5f);
    EXPECT_LE(shot->vTargetPos.x, -6.5f);
    EXPECT_FLOAT_EQ(shot->vTargetPos.y, -1);
    const int damage = shot->iDamage;  // the rocket is gone after its landing
    Seconds(2.0f);
    ASSERT_EQ(log.attacks.size(), 1u);
    EXPECT_FLOAT_EQ(log.attacks[0], static_cast<float>(damage));
    EXPECT_EQ(Count<BulletBoss_Soldier>(), 0);
}

TEST_F(BossTest, EveryFlyerShotIsHeard) {
    for (ZOMBIE kind : {ZOMBIE::ruoi, ZOMBIE::muoi}) {
        auto* flyer = static_cast<FlyingZombie*>(Spawn(kind, {5, 1}));
        audio.Clear();
        // Fired directly and with no frames run, so the flyer's own timer cannot add a shot to the
        // count.
        flyer->Shot();
        EXPECT_EQ(Heard("sfx_zombie_ruoi_shot"), 1) << EnumName(kind);
        flyer->Shot();
        EXPECT_EQ(Heard("sfx_zombie_ruoi_shot"), 2) << EnumName(kind);
    }
}

TEST_F(BossTest, AFlyerShotCarriesTheDamageAfterTheStarUpgrade) {
    // Equipped before the flyers are spawned. The shot must then carry 80% of the defined damage,
    // so 8 where the definition says 10.
    upgrades.GetUpgrade(KIND_OF_UPGRADE::zombie_damage20)->bEQUIPED(true);
    for (ZOMBIE kind : {ZOMBIE::ruoi, ZOMBIE::muoi}) {
        auto* flyer = static_cast<FlyingZombie*>(Spawn(kind, {5, 1}));
        flyer->Shot();
        ASSERT_NE(flyer->_bullet, nullptr);
        EXPECT_FLOAT_EQ(flyer->_bullet->GetComponent<ZombieBullet>()->fDamage, 0.8f * Data(kind)->fDamage)
            << EnumName(kind);
    }
}

TEST_F(BossTest, FlyerShotLandsOnTheLineAndReturnsToItsPool) {
    AttackLog log;
    auto* flyer = static_cast<FlyingZombie*>(Spawn(ZOMBIE::ruoi, {5, 1}));
    flyer->Shot();
    ASSERT_EQ(Active(POOLING_OBJECT::bullet_of_zombie), 1);
    // Kept from before the flight: the bullet is switched off and parked at (100, 100) after
    // landing, not destroyed, so the pointer can still be read.
    GameObject* bullet = flyer->_bullet;
    auto* shot = bullet->GetComponent<ZombieBullet>();
    EXPECT_GE(shot->vTargetPos.x, -8);
    EXPECT_LE(shot->vTargetPos.x, -5);
    EXPECT_EQ(shot->fDamage, Data(ZOMBIE::ruoi)->GetDamage());
    Seconds(3.0f);
    EXPECT_FALSE(bullet->activeSelf());
    EXPECT_EQ(bullet->transform.position(), (Vec3{100, 100, 0}));
    ASSERT_EQ(log.landings.size(), 1u);
    EXPECT_EQ(log.landings[0], ZOMBIE::ruoi);
    ASSERT_EQ(log.attacks.size(), 1u);
}

TEST_F(BossTest, FrozenFlyerHoldsFireAndResumesAfterTheThaw) {
    auto* flyer = static_cast<FlyingZombie*>(Spawn(ZOMBIE::muoi, {4, 0}));
    flyer->StartRoutine(flyer->Freeze(6.0f));
    audio.Clear();
    // The first shot is due within 2-4 s, then every 3-5 s: at least one falls in the freeze.
    // Any shot would show a bullet for some frames and be heard.
    for (int frame = 0; frame < 348; ++frame) {
        Frames(1);
        ASSERT_EQ(Active(POOLING_OBJECT::bullet_of_zombie), 0) << "a shot at frame " << frame;
    }
    EXPECT_EQ(Heard("sfx_zombie_ruoi_shot"), 0);
    // Reaches 5.3 s past the thaw, more than the longest gap of 5 s, so a shot must have come.
    Seconds(5.5f);
    EXPECT_GE(Heard("sfx_zombie_ruoi_shot"), 1);
}

TEST_F(BossTest, FlyersHoverInsideTheirBox) {
    auto* flyer = static_cast<FlyingZombie*>(Spawn(ZOMBIE::ruoi, {10, 1}));
    for (int i = 0; i < 20; ++i) {
        Seconds(0.5f);
        const Vec3 p = flyer->transform()->position();
        EXPECT_LE(p.x, 10.0f);
        // The flyer enters from x = 10 and moves left. The small margin allows for rounding as it
        // reaches the edge of its box.
        EXPECT_GE(p.x, flyer->_targetXmin - 0.01f);
        EXPECT_GE(flyer->vTargetPos.y, flyer->_targetYmin);
        EXPECT_LE(flyer->vTargetPos.y, flyer->_targetYmax);
        // Depth follows height, so z has to be updated with each move in y.
        EXPECT_FLOAT_EQ(p.z, p.y);
    }
}

}  // namespace
}  // namespace lb::test
