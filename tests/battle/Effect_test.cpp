// The battle's effects in the real battle scene: sparks and explosions per landing, camera
// shake budgets, damage numbers, the big blood burst.
#include <string>

#include "battle/BattleSound.h"
#include "battle/EffectBigBlood.h"
#include "battle/EffectCamera.h"
#include "battle/GameplayFixture.h"
#include "battle/TextValue.h"
#include "content/battle/BattleEffectTemplates.h"
#include "platform/TextLabel.h"
#include "progress/SupportData.h"
#include "progress/TheWeaponManager.h"

namespace lb::test {
namespace {

// Posts landings on the event bus inside the running battle scene and checks what the effects
// leave behind: active objects in the pools, the camera's shake budget, the last sound and the
// count of sounds. SetUp starts level 1 and takes the start target and any sparks or explosions
// out of play, so that counts begin at zero. Pools recycle their objects by switching them off,
// which is why the tests count active objects and not created ones. Time moves only when a test
// steps frames, so checks made right after an event see its effects before they retire.
class EffectTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        StartBattle(1);
        cam = EffectCamera::Instance;
        // Fatal, since the shake tests use the pointer without asking again.
        ASSERT_NE(cam, nullptr);
        // The start target is out of the way: its hits must not count here.
        if (StartLevel* t = Target()) t->gameObject->SetActive(false);
        for (POOLING_OBJECT k : {POOLING_OBJECT::exploison_bullet, POOLING_OBJECT::main_exploison})
            for (GameObject* o : Pool(k)->LIST_POOL) o->SetActive(false);
    }
    PoolingObject* Pool(POOLING_OBJECT k) { return TheObjectPoolingManager::Instance->GetObjectPooling(k); }
    std::vector<GameObject*> ActiveOf(POOLING_OBJECT k) {
        std::vector<GameObject*> out;
        for (GameObject* o : Pool(k)->LIST_POOL)
            if (o->activeSelf()) out.push_back(o);
        return out;
    }
    EffectCamera* cam = nullptr;
};

TEST_F(EffectTest, AShotgunLandingMakesFiveSparksWithinOneUnit) {
    const Vec2 at{3, -1};
    TheEventManager::PostEvent_OnBulletCompleted(WEAPON::shotgun, at, 1.5f, 10);
    const auto sparks = ActiveOf(POOLING_OBJECT::exploison_bullet);
    ASSERT_EQ(sparks.size(), 5u);
    // The sparks scatter around the landing point; the small extra allows for float rounding at
    // the edge of the unit.
    for (GameObject* s : sparks) {
        const Vec3 p = s->transform.position();
        EXPECT_LE(Vec2::Distance({p.x, p.y}, at), 1.0f + 1e-5f);
    }
}

// Expected numbers of active sparks and big explosions after a single landing of the weapon.
struct ShotCase {
    WEAPON weapon;
    int sparks;
    int explosions;
};

class ShotEffectTest : public EffectTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(ShotEffectTest, EachWeaponLeavesItsMark) {
    TheEventManager::PostEvent_OnBulletCompleted(GetParam().weapon, {1, 0}, 1, 10);
    EXPECT_EQ(static_cast<int>(ActiveOf(POOLING_OBJECT::exploison_bullet).size()), GetParam().sparks);
    EXPECT_EQ(static_cast<int>(ActiveOf(POOLING_OBJECT::main_exploison).size()), GetParam().explosions);
}

// A landing makes sparks or an explosion, not both: five sparks for the double barrel, one for
// single bullets, a lone explosion for the bazooka and nothing for the fire gun. The name
// generator puts the weapon into the test's name.
INSTANTIATE_TEST_SUITE_P(Weapons, ShotEffectTest,
                         ::testing::Values(ShotCase{WEAPON::shotgun2barrel, 5, 0}, ShotCase{WEAPON::firegun, 0, 0},
                                           ShotCase{WEAPON::bazoka, 0, 1}, ShotCase{WEAPON::ak47, 1, 0},
                                           ShotCase{WEAPON::stun_gun, 1, 0}),
                         [](const auto& info) { return std::string(EnumName(info.param.weapon)); });

TEST_F(EffectTest, ABazookaHitShakesForSixHundredthsAndBooms) {
    // The counter is static and keeps running, so only the difference to this value tells what the
    // hit played.
    const int before = BattleSound::played;
    TheEventManager::PostEvent_OnBulletCompleted(WEAPON::bazoka, {2, 0}, 2, 50);
    EXPECT_EQ(BattleSound::played, before + 1);
    EXPECT_EQ(BattleSound::lastSound, SOUND::sfx_explosion_grenade);
    EXPECT_TRUE(cam->bAllowshaking);
    EXPECT_FLOAT_EQ(cam->shakeDuration, 0.03f);
    // 0.03 of budget at 0.5 a second: 0.06 s, four frames, then exactly back at rest.
    const Vec3 rest = cam->vOriginalPos;
    int shaking = 0;
    // Each frame takes 1/120 from the budget, so three frames leave 0.005 and the fourth uses it
    // up. The flag still reads true after that fourth frame and drops in the next. Ten frames are
    // more than needed, so a shake that went on too long would count above 4.
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        shaking += cam->bAllowshaking;
    }
    EXPECT_EQ(shaking, 4);
    // Compared exactly: the camera has to be set back to its resting place, as a small offset left
    // by each shake would add up.
    EXPECT_EQ(cam->gameObject->transform.localPosition, rest);
}

struct ShakeCase {
    EffectCamera::LEVEL level;
    float budget;
};

class ShakeTest : public EffectTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakeTest, EachStrengthSetsItsBudget) {
    cam->ShakingCamera(GetParam().level);
    EXPECT_NEAR(cam->shakeDuration, GetParam().budget, 1e-6f);
}

// Each level adds 0.03 to the budget. At 0.5 a second level_1 shakes for 0.06 s and level_6 for
// 0.36 s.
INSTANTIATE_TEST_SUITE_P(Levels, ShakeTest,
                         ::testing::Values(ShakeCase{EffectCamera::LEVEL::level_1, 0.03f},
                                           ShakeCase{EffectCamera::LEVEL::level_2, 0.06f},
                                           ShakeCase{EffectCamera::LEVEL::level_3, 0.09f},
                                           ShakeCase{EffectCamera::LEVEL::level_4, 0.12f},
                                           ShakeCase{EffectCamera::LEVEL::level_5, 0.15f},
                                           ShakeCase{EffectCamera::LEVEL::level_6, 0.18f}));

TEST_F(EffectTest, ASecondShakeReplacesTheBudgetLeft) {
    cam->ShakingCamera(EffectCamera::LEVEL::level_6);
    // One frame spends a little of the 0.18, leaving about 0.172. The weaker shake must then give
    // exactly 0.03, neither the sum nor the larger of the two.
    Frames(1);
    cam->ShakingCamera(EffectCamera::LEVEL::level_1);
    EXPECT_FLOAT_EQ(cam->shakeDuration, 0.03f);
    // The plain budget setter changes a running shake, and starts none by itself.
    cam->ShakingCamera(0.5f);
    EXPECT_FLOAT_EQ(cam->shakeDuration, 0.5f);
    // A budget of 0.5 lasts 1.0 s, so the shake has ended by now and the next call meets a camera
    // at rest.
    Seconds(1.2f);
    EXPECT_FALSE(cam->bAllowshaking);
    cam->ShakingCamera(0.5f);
    Frames(1);
    EXPECT_FALSE(cam->bAllowshaking);
    EXPECT_EQ(cam->gameObject->transform.localPosition, cam->vOriginalPos);
}

// What one landing of the support must leave: the shake budget, the sound played last and the
// number of active freeze rings.
struct SupportCase {
    SUPPORT support;
    float budget;
    SOUND last;
    int rings;
};

class SupportEffectTest : public EffectTest, public ::testing::WithParamInterface<SupportCase> {};

int ActiveFlashes() {
    int n = 0;
    for (const auto& o : Engine::Get().objects())
        n += !o->destroyed() && o->activeSelf() && o->name == kWhiteOfBigBombTemplate;
    return n;
}

TEST_P(SupportEffectTest, EachSupportExplodesWithItsSoundShakeAndExtra) {
    TheEventManager::PostEvent_OnSupportCompleted(GetParam().support, {1, 1});
    EXPECT_EQ(ActiveOf(POOLING_OBJECT::main_exploison).size(), 1u);
    EXPECT_NEAR(cam->shakeDuration, GetParam().budget, 1e-6f);
    EXPECT_EQ(BattleSound::lastSound, GetParam().last);
    EXPECT_EQ(static_cast<int>(ActiveOf(POOLING_OBJECT::freeze_range).size()), GetParam().rings);
    // Only the big bomb flashes. The other supports take the second branch, which makes sure that
    // they show none.
    if (GetParam().support == SUPPORT::big_bomb) {
        EXPECT_EQ(ActiveFlashes(), 1);
        Seconds(0.6f);  // it retires itself
        EXPECT_EQ(ActiveFlashes(), 0);
    } else {
        EXPECT_EQ(ActiveFlashes(), 0);
    }
}

TEST_F(EffectTest, LaterBigBombsFlashWithTheSameCopy) {
    // Taken before the first bomb, so that one may not add an object either: its flash and
    // explosion have to come from copies the scene already holds.
    const size_t objects = Engine::Get().objects().size();
    for (int i = 0; i < 3; ++i) {
        TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::big_bomb, {1, 1});
        EXPECT_EQ(ActiveFlashes(), 1);
        // Lets the flash retire before the next bomb; otherwise the following count of one could
        // not tell a reused copy from one still showing.
        Seconds(0.6f);
    }
    EXPECT_EQ(ActiveFlashes(), 0);
    EXPECT_EQ(Engine::Get().objects().size(), objects);
}

// The budgets match camera levels: 0.09 is level_3, 0.03 is level_1 and 0.18 is level_6. The ring
// belongs to the freeze alone.
INSTANTIATE_TEST_SUITE_P(
    Supports, SupportEffectTest,
    ::testing::Values(SupportCase{SUPPORT::grenade, 0.09f, SOUND::sfx_explosion_grenade, 0},
                      SupportCase{SUPPORT::freeze, 0.03f, SOUND::sfx_explosion_freeze, 1},
                      SupportCase{SUPPORT::poison, 0.03f, SOUND::sfx_break, 0},
                      SupportCase{SUPPORT::big_bomb, 0.18f, SOUND::sfx_explosion_bigbomb, 0}),
    [](const auto& info) { return std::string(EnumName(info.param.support)); });

TEST_F(EffectTest, TheFreezeRingShowsTheFreezeRange) {
    // Read from the support's data and not written as a number, so the test holds when the range
    // is changed there.
    const float range = TheWeaponManager::Instance->GetSupport(SUPPORT::freeze)->GetRange();
    TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::freeze, {1, 1});
    const auto rings = ActiveOf(POOLING_OBJECT::freeze_range);
    ASSERT_EQ(rings.size(), 1u);
    // At scale 1 the ring stands for 1.85 units, so the scale must be the range divided by 1.85; a
    // range of 3.7 would need scale 2.
    EXPECT_FLOAT_EQ(rings[0]->transform.localScale.x * 1.85f, range);
    EXPECT_EQ(rings[0]->transform.position().x, 1.0f);
}

TEST_F(EffectTest, EnemyShotsBoomForBossesAndSparkForOthers) {
    TheEventManager::PostEvent_OnZombieBulletCompleted(ZOMBIE::boss_frog, {-6, 0});
    EXPECT_EQ(ActiveOf(POOLING_OBJECT::main_exploison).size(), 1u);
    EXPECT_EQ(BattleSound::lastSound, SOUND::sfx_explosion_grenade);
    TheEventManager::PostEvent_OnZombieBulletCompleted(ZOMBIE::ruoi, {-6, 1});
    EXPECT_EQ(BattleSound::lastSound, SOUND::sfx_zom_bullet_explosion);
    // This shot leaves a spark without a sound, so the count of sounds must stay where the shot
    // before it left it.
    const int played = BattleSound::played;
    TheEventManager::PostEvent_OnZombieBulletCompleted(ZOMBIE::muoi, {-6, 2});
    EXPECT_EQ(BattleSound::played, played);
    // One spark from each of the two ordinary enemies; the boss shot made an explosion instead. No
    // frame has run since, so both are still active.
    EXPECT_EQ(ActiveOf(POOLING_OBJECT::exploison_bullet).size(), 2u);
}

TEST_F(EffectTest, DamageNumbersShowAMinusSignAndRetire) {
    GameObject* o = Pool(POOLING_OBJECT::text_blood)->GetObject();
    TextValue* value = o->GetComponent<TextValue>();
    value->SetValue(25);
    EXPECT_EQ(value->m_TextMesh->text, "-25");
    // Zero keeps the sign as well: the minus is put before the number whatever its value.
    value->SetValue(0);
    EXPECT_EQ(value->m_TextMesh->text, "-0");
    o->SetActive(true);
    Seconds(1);
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(EffectTest, ABigBloodBurstSpraysAtItsSpacingThenGoes) {
    // Splashes from elsewhere would be counted too, so the pool is emptied first and the count
    // below takes only those within two units of the burst.
    for (GameObject* o : Pool(POOLING_OBJECT::zombie_blood_exploison)->LIST_POOL) o->SetActive(false);
    GameObject* burst = Instantiate(*TheObjectPoolingManager::Instance->prefabBigBlood, Vec3{3, 0, 0});
    EXPECT_EQ(burst->GetComponent<EffectBigBlood>()->NumberOfBlood, 5);
    const auto splashes = [&] {
        int n = 0;
        for (GameObject* o : Pool(POOLING_OBJECT::zombie_blood_exploison)->LIST_POOL)
            n += o->activeSelf() && Vec2::Distance({o->transform.position().x, o->transform.position().y}, {3, 0}) <= 2.0f;
        return n;
    };
    EXPECT_EQ(splashes(), 1);  // the first at once
    // 13 frames, just past the spacing of 0.2 s: the second splash is out and the third is not yet
    // due.
    Seconds(0.21f);
    EXPECT_EQ(splashes(), 2);
    Seconds(0.85f);  // five splashes make 1.0 s
    EXPECT_EQ(Engine::Get().FindObjectOfType<EffectBigBlood>(true), nullptr);
}

TEST_F(EffectTest, ABurstOfNoBloodGoesAtOnce) {
    // The template sets the count to 0 while the object is being built, so the effect already
    // finds it when it starts.
    Resources::RegisterTemplate("Test/NoBlood", [](GameObject& root) { root.AddComponent<EffectBigBlood>()->NumberOfBlood = 0; });
    GameObject* burst = Instantiate(*Resources::Load<Template>("Test/NoBlood"), Vec3{0, 0, 0});
    // No frame is stepped in between: the burst has to end while it is being created.
    EXPECT_TRUE(burst->destroyed());
}

TEST_F(EffectTest, EveryPooledEffectRetiresItself) {
    // The overlays worn by zombies are taken off by the zombie; all the others go by themselves.
    for (POOLING_OBJECT k : {POOLING_OBJECT::exploison_bullet, POOLING_OBJECT::main_exploison,
                             POOLING_OBJECT::main_exploison_small, POOLING_OBJECT::blood_of_zombie,
                             POOLING_OBJECT::zombie_blood_exploison, POOLING_OBJECT::text_blood,
                             POOLING_OBJECT::freeze_range}) {
        GameObject* o = Pool(k)->GetObject();
        o->SetActive(true);
        // An upper bound for every kind in the list, not the life of any one of them. The kind is
        // added to the message because the loop goes on after a failure.
        Seconds(5);
        EXPECT_FALSE(o->activeSelf()) << EnumName(k);
    }
}

}  // namespace
}  // namespace lb::test
