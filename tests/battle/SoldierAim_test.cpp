// The soldier's aim, the HUD strip that never fires, walking towards a held touch, the throw and
// the fall-back weapon.
#include <gtest/gtest.h>

#include "WeaponFixture.h"

namespace lb::test {
namespace {

class SoldierTest : public WeaponBattleTest {
protected:
    HandOfWeapon* Ready() {
        Gun(WEAPON::ak47)->DATA()->iCurrentAmmo = 500;
        SpawnSoldier({WEAPON::ak47});
        return Hand();
    }
    float SoldierY() const { return Soldier::Instance->GetCurrentPos().y; }
};

struct AimCase {
    Vec2 offset;  // target minus hand
    float angle;
};

class SoldierAimTable : public SoldierTest, public ::testing::WithParamInterface<AimCase> {};

// Right is 0, up-right positive, down-right negative; a target behind is mirrored to the right.
TEST_P(SoldierAimTable, TheGunTurnsTowardsTheTargetWithinTheRightHalf) {
    const AimCase c = GetParam();
    HandOfWeapon* hand = Ready();
    const Vec2 target = hand->GetPos() + c.offset;
    hand->RotateGun(target);
    EXPECT_NEAR(hand->_angle, c.angle, 1e-3f);
    EXPECT_NEAR(hand->transform()->rotation(), c.angle, 1e-3f);
    EXPECT_NEAR(hand->GetRoatateZ(hand->GetPos(), target), c.angle, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Directions, SoldierAimTable,
                         ::testing::Values(AimCase{{5, 0}, 0}, AimCase{{5, 5}, 45}, AimCase{{5, -5}, -45},
                                           AimCase{{1, 10}, 84.2894f}, AimCase{{-5, 0}, 0}, AimCase{{-5, 5}, 45},
                                           AimCase{{-5, -5}, -45}));

TEST_F(SoldierTest, AHeldTouchAimsAtTheFingerAndFires) {
    HandOfWeapon* hand = Ready();
    Hold({4, 3});
    Frames(2);
    EXPECT_EQ(shots, 1);
    EXPECT_NEAR(hand->vInputPos.x, 4, 0.02f);
    EXPECT_NEAR(hand->vInputPos.y, 3, 0.02f);
    EXPECT_GT(hand->transform()->rotation(), 0);
}

// A press and release inside one frame (a quick tap) fires one shot, aimed, and lets go.
TEST_F(SoldierTest, ATapWithinOneFrameFiresOneShotAndLetsGo) {
    HandOfWeapon* hand = Ready();
    backend.TapPointer(Screen({4, 3}));
    Frames(1);
    EXPECT_EQ(shots, 1);
    EXPECT_NEAR(hand->vInputPos.x, 4, 0.02f);
    EXPECT_GT(hand->transform()->rotation(), 0);
    EXPECT_FALSE(hand->bTouchingInput);
    EXPECT_FLOAT_EQ(hand->fCountTimeToMove, 1.0f);
    Seconds(1.0f);
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(Soldier::Instance->IsMoving);
}

// The left strip holds the HUD: a touch there neither aims, fires nor becomes a walking target.
TEST_F(SoldierTest, ATouchInTheHudStripNeitherAimsNorFires) {
    HandOfWeapon* hand = Ready();
    const Vec2 before = hand->vInputPos;
    const float rotation = hand->transform()->rotation();
    Hold({-6.5f, 0});
    Seconds(2.0f);
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(hand->vInputPos, before);
    EXPECT_FLOAT_EQ(hand->transform()->rotation(), rotation);
    EXPECT_FALSE(hand->bTouchingInput);
    EXPECT_FALSE(Soldier::Instance->IsMoving);
}

// Held at y = 3: the soldier starts walking 1 s after the touch was accepted, goes up, never
// past 1.1, and never sideways.
TEST_F(SoldierTest, AHeldTouchWalksTheSoldierUpToTheTopOfHisBand) {
    Ready();
    const Vec2 start = Soldier::Instance->GetCurrentPos();
    Hold({3, 3});
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(SoldierY(), start.y);
    Seconds(0.3f);
    EXPECT_GT(SoldierY(), start.y);
    EXPECT_TRUE(Soldier::Instance->IsMoving);
    float highest = SoldierY();
    for (int i = 0; i < 900; ++i) {
        Frames(1);
        highest = std::max(highest, SoldierY());
    }
    EXPECT_NEAR(highest, 1.1f, 1e-3f);
    EXPECT_LE(highest, 1.1f + 1e-5f);
    EXPECT_FLOAT_EQ(Soldier::Instance->GetCurrentPos().x, start.x);
    EXPECT_EQ(Soldier::Instance->m_Animator->currentClip(), "move");
}

// A fixed step each frame, whatever the frame's time (its depth moves along with its height).
TEST_F(SoldierTest, AWalkingSoldierStepsAHundredthOfAUnitEveryFrame) {
    Ready();
    Hold({3, 3});
    Seconds(1.2f);
    ASSERT_TRUE(Soldier::Instance->IsMoving);
    const Transform* body = Soldier::Instance->_tranOfSoldier;
    for (float scale : {1.0f, 0.5f}) {
        Time::SetTimeScale(scale);
        for (int i = 0; i < 10; ++i) {
            const Vec3 before = body->position();
            Frames(1);
            const Vec3 step = body->position() - before;
            EXPECT_NEAR(step.Length(), 0.01f, 1e-5f) << "time scale " << scale << ", frame " << i;
            EXPECT_GT(step.y, 0);
        }
    }
    ASSERT_LT(SoldierY(), 1.1f - 0.01f) << "still short of the top";
}

TEST_F(SoldierTest, AHeldTouchBelowWalksHimDownToTheBottomOfHisBand) {
    Ready();
    Hold({3, -3});
    float lowest = SoldierY();
    for (int i = 0; i < 1200; ++i) {
        Frames(1);
        lowest = std::min(lowest, SoldierY());
    }
    EXPECT_NEAR(lowest, -0.8f, 1e-3f);
    EXPECT_GE(lowest, -0.8f - 1e-5f);
}

TEST_F(SoldierTest, ATouchWithinHalfAUnitOfHisHeightDoesNotWalkHim) {
    Ready();
    const float y = SoldierY();
    Hold({3, y + 0.45f});
    Seconds(3.0f);
    EXPECT_FLOAT_EQ(SoldierY(), y);
    EXPECT_FALSE(Soldier::Instance->IsMoving);
}

// Letting go stops the walk and restarts the one-second wait.
TEST_F(SoldierTest, ReleasingStopsTheWalkAndResetsTheWait) {
    HandOfWeapon* hand = Ready();
    Hold({3, 3});
    Seconds(1.5f);
    ASSERT_TRUE(Soldier::Instance->IsMoving);
    Release();
    Frames(1);
    EXPECT_FALSE(Soldier::Instance->IsMoving);
    EXPECT_FLOAT_EQ(hand->fCountTimeToMove, 1.0f);
    EXPECT_FALSE(hand->bTouchingInput);
    const float y = SoldierY();
    Hold({3, 3});
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(SoldierY(), y);
}

// The throw shows the arm instead of the weapon for 0.2 s.
TEST_F(SoldierTest, AThrowSwapsTheWeaponForTheThrowingArmForAFifthOfASecond) {
    HandOfWeapon* hand = Ready();
    Soldier* s = Soldier::Instance;
    ASSERT_NE(s->objHandToThrow, nullptr);
    EXPECT_FALSE(s->objHandToThrow->activeSelf());
    s->PlayerAnimationThrow(SUPPORT::grenade);
    EXPECT_TRUE(s->objHandToThrow->activeSelf());
    EXPECT_FALSE(hand->gameObject->activeSelf());
    EXPECT_GE(SoundCount("sfx_throw"), 1);
    Seconds(0.25f);
    EXPECT_FALSE(s->objHandToThrow->activeSelf());
    EXPECT_TRUE(hand->gameObject->activeSelf());
}

TEST_F(SoldierTest, ADryWeaponHandsOverToTheFirstEquippedWeapon) {
    Soldier* s = SpawnSoldier({WEAPON::shotgun, WEAPON::m16, WEAPON::ak47});
    s->WEAPON_MANAGER.ChooseWeapon(WEAPON::ak47);
    TheEventManager::Weapon_OnWeaponNoBullet(nullptr);
    EXPECT_EQ(s->WEAPON_MANAGER.CURRENT_GUN_DATA, Gun(WEAPON::shotgun));
}

// A weapon whose stock is empty when chosen: every shot attempt asks for the fall-back again.
TEST_F(SoldierTest, AnEmptyStockFiresNothingAndAsksForTheFallBack) {
    Gun(WEAPON::m16)->DATA()->iCurrentAmmo = 0;
    Soldier* s = SpawnSoldier({WEAPON::m16, WEAPON::ak47});
    EXPECT_EQ(Hand()->iAmmoInMagazine, 0);
    Hold({3, 0});
    Seconds(0.5f);
    EXPECT_EQ(shots, 0);
    EXPECT_GE(noBullet, 1);
    EXPECT_EQ(s->WEAPON_MANAGER.CURRENT_GUN_DATA, Gun(WEAPON::m16));
}

}  // namespace
}  // namespace lb::test
