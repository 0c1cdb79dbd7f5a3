// Magazines, reloads, the ammunition stock and the shot cadence of a held or tapped touch.
#include <gtest/gtest.h>

#include "WeaponFixture.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/UiRect.h"

namespace lb::test {
namespace {

class WeaponMagazineTest : public WeaponBattleTest {
protected:
    // The AK with this magazine and stock, chosen after the default shotgun.
    HandOfWeapon* Ak(int capacity, int stock, float interval = 0.14f) {
        GunData* ak = Gun(WEAPON::ak47);
        ak->iAmmoInMagazine = capacity;
        ak->fTimeloadOrBullet = interval;
        ak->DATA()->iCurrentAmmo = stock;
        Soldier* s = SpawnSoldier({WEAPON::shotgun, WEAPON::ak47});
        s->WEAPON_MANAGER.ChooseWeapon(WEAPON::ak47);
        return Hand();
    }
    // Holds the touch on the field until `n` shots have been fired (or a minute passed).
    void HoldUntilShots(int n) {
        Hold({3, 0});
        for (int i = 0; i < 3600 && shots < n; ++i) Frames(1);
    }
    static constexpr Vec2 kField{3, 0};
};

// Capacity 10, stock 4: four bullets, then the stock is dry and the soldier takes his first weapon.
TEST_F(WeaponMagazineTest, ASmallStockFillsTheMagazineOnlyAsFarAsItGoes) {
    HandOfWeapon* hand = Ak(10, 4);
    EXPECT_EQ(hand->iAmmoInMagazine, 4);
    HoldUntilShots(4);
    EXPECT_EQ(shots, 4);
    EXPECT_EQ(Gun(WEAPON::ak47)->DATA()->iCurrentAmmo, 0);
    EXPECT_GE(noBullet, 1);
    EXPECT_TRUE(hand->bLOADING_MAGAZINE());
    EXPECT_EQ(Soldier::Instance->WEAPON_MANAGER.CURRENT_GUN_DATA, Gun(WEAPON::shotgun));
    EXPECT_FALSE(hand->gameObject->activeSelf());
}

// Stock 25, capacity 10: ten shots, a 2 s reload with seven reload clicks and the gun level,
// then a full magazine again; the stock counts what was fired.
TEST_F(WeaponMagazineTest, AnEmptyMagazineReloadsInTwoSecondsFromTheStock) {
    HandOfWeapon* hand = Ak(10, 25);
    HoldUntilShots(10);
    Release();
    Frames(1);
    EXPECT_EQ(shots, 10);
    EXPECT_EQ(hand->iAmmoInMagazine, 0);
    EXPECT_TRUE(hand->bLOADING_MAGAZINE());
    EXPECT_EQ(Gun(WEAPON::ak47)->DATA()->iCurrentAmmo, 15);
    const int clicksBefore = SoundCount("sfx_reload");
    Seconds(1.0f);
    EXPECT_TRUE(hand->bLOADING_MAGAZINE());
    EXPECT_FLOAT_EQ(hand->transform()->rotation(), 0.0f);
    EXPECT_FALSE(hand->m_animator->GetBool("isShooting"));
    Seconds(1.1f);
    EXPECT_FALSE(hand->bLOADING_MAGAZINE());
    EXPECT_EQ(hand->iAmmoInMagazine, 10);
    EXPECT_EQ(SoundCount("sfx_reload") - clicksBefore, 7);
    EXPECT_TRUE(hand->m_animator->GetBool("isShooting"));
    EXPECT_EQ(Gun(WEAPON::ak47)->DATA()->iCurrentAmmo, 15);
}

// The magazine bar refills over the two seconds of a reload, up to what the stock allows.
TEST_F(WeaponMagazineTest, TheMagazineBarRefillsOverTheReloadToWhatTheStockHolds) {
    Image* bar = GameObject::Create("Shell")->AddComponent<Image>();
    game.m_WeaponShell.imaBar = bar;
    Ak(10, 14);
    HoldUntilShots(10);
    Release();
    Frames(1);
    EXPECT_LT(bar->fillAmount, 0.02f);
    float before = bar->fillAmount;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        EXPECT_GE(bar->fillAmount, before);
        before = bar->fillAmount;
    }
    EXPECT_NEAR(bar->fillAmount, 0.2f, 0.02f) << "half way: half of the four rounds left";
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.4f);
    game.m_WeaponShell.imaBar = nullptr;
}

TEST_F(WeaponMagazineTest, TheReloadButtonRefusesAFullMagazine) {
    HandOfWeapon* hand = Ak(10, 100);
    const int refusals = SoundCount("ui_cannot");
    TheEventManager::PostEvent_OnResetMagazinBullet();
    EXPECT_FALSE(hand->bLOADING_MAGAZINE());
    EXPECT_EQ(SoundCount("ui_cannot"), refusals + 1);
}

TEST_F(WeaponMagazineTest, TheReloadButtonReloadsAStartedMagazineForTwoSeconds) {
    HandOfWeapon* hand = Ak(10, 100);
    HoldUntilShots(1);
    Release();
    Frames(1);
    EXPECT_EQ(hand->iAmmoInMagazine, 9);
    TheEventManager::PostEvent_OnResetMagazinBullet();
    EXPECT_TRUE(hand->bLOADING_MAGAZINE());
    EXPECT_FLOAT_EQ(hand->_fTimeWaitToReloadMagazine, 2.0f);
    Seconds(1.9f);
    EXPECT_TRUE(hand->bLOADING_MAGAZINE());
    Seconds(0.2f);
    EXPECT_EQ(hand->iAmmoInMagazine, 10);
}

// Only the active hand hears the reload button.
TEST_F(WeaponMagazineTest, AHiddenHandIgnoresTheReloadButton) {
    HandOfWeapon* ak = Ak(10, 100);
    HoldUntilShots(1);
    Release();
    Soldier::Instance->WEAPON_MANAGER.ChooseWeapon(WEAPON::shotgun);
    TheEventManager::PostEvent_OnResetMagazinBullet();
    EXPECT_FALSE(ak->bLOADING_MAGAZINE());
}

// Interval 0.2 s: a held touch waits the loading time and then the countdown (about 0.4 s a
// shot); a tap after the loading time fires at once (about 0.2 s a shot).
TEST_F(WeaponMagazineTest, HeldFiresAtTwiceTheIntervalAndTappingAtTheInterval) {
    Ak(1000, 1000, 0.2f);
    Hold(kField);
    Seconds(4.0f);
    Release();
    Frames(1);
    const int held = shots;
    EXPECT_GE(held, 9);
    EXPECT_LE(held, 11);

    Seconds(1.0f);
    shots = 0;
    for (int i = 0; i < 120; ++i) {
        Hold(kField);
        Frames(1);
        Release();
        Frames(1);
    }
    EXPECT_GE(shots, 18);
    EXPECT_LE(shots, 21);
}

TEST_F(WeaponMagazineTest, NothingFiresWhileTheBattleIsNotPlaying) {
    Ak(10, 100);
    game.eGameStatus = GS::pause;
    Hold(kField);
    Seconds(1.0f);
    EXPECT_EQ(shots, 0);
    game.eGameStatus = GS::playing;
    Frames(2);
    EXPECT_EQ(shots, 1);
}

TEST_F(WeaponMagazineTest, NothingFiresWhileASupportIsBeingPlaced) {
    Ak(10, 100);
    game.eInputType = MainCode_Gameplay::INPUT_TYPE::using_support;
    Hold(kField);
    Seconds(0.5f);
    EXPECT_EQ(shots, 0);
}

// An advert or popup over a running battle: a press that lands on it is its own, not a shot,
// even when the overlay goes away while the finger is still down; the next press on the field fires.
TEST_F(WeaponMagazineTest, APressThatStartsOnTheUiNeverFires) {
    Ak(10, 100);
    GameObject* overlay = GameObject::Create("Overlay");
    overlay->AddComponent<Canvas>()->sortingOrder = 100;
    UiRect* cover = UiRect::Create("Cover", &overlay->transform);
    cover->Stretch();
    cover->gameObject->AddComponent<Image>();
    Frames(1);

    Hold(kField);
    Seconds(0.5f);
    EXPECT_EQ(shots, 0);
    overlay->SetActive(false);
    Seconds(0.5f);
    EXPECT_EQ(shots, 0);
    Release();
    Frames(1);

    Hold(kField);
    Frames(2);
    EXPECT_EQ(shots, 1);
}

struct StockCase {
    WEAPON weapon;
    bool isDefault;
    int expectedAfterThree;  // from 50
};

class WeaponStockTable : public WeaponMagazineTest, public ::testing::WithParamInterface<StockCase> {};

// Only the shotgun hand spares the default weapon's stock; every other shot costs one round.
TEST_P(WeaponStockTable, ShotsLowerTheStockUnlessTheShotgunIsTheDefaultWeapon) {
    const StockCase c = GetParam();
    GunData* gun = Gun(c.weapon);
    gun->DATA()->bIsDefaultGun = c.isDefault;
    gun->DATA()->iCurrentAmmo = 50;
    gun->iAmmoInMagazine = 20;
    SpawnSoldier({c.weapon});
    HoldUntilShots(3);
    Release();
    Seconds(0.3f);  // a rocket leaves 0.05 s after its shot
    EXPECT_EQ(shots, 3);
    EXPECT_EQ(gun->DATA()->iCurrentAmmo, c.expectedAfterThree);
}

INSTANTIATE_TEST_SUITE_P(Hands, WeaponStockTable,
                         ::testing::Values(StockCase{WEAPON::shotgun, true, 50}, StockCase{WEAPON::shotgun, false, 47},
                                           StockCase{WEAPON::shotgun2barrel, false, 47},
                                           StockCase{WEAPON::ak47, true, 47}, StockCase{WEAPON::firegun, false, 47},
                                           StockCase{WEAPON::stun_gun, false, 47},
                                           StockCase{WEAPON::bazoka, false, 47}));

// The default shotgun of the shipped data: a long battle never empties it.
TEST_F(WeaponMagazineTest, TheDefaultWeaponNeverRunsDry) {
    GunData* shotgun = Gun(WEAPON::shotgun);
    ASSERT_TRUE(shotgun->DATA()->bIsDefaultGun);
    const int stock = shotgun->DATA()->iCurrentAmmo;
    SpawnSoldier({WEAPON::shotgun});
    HoldUntilShots(40);
    EXPECT_EQ(shots, 40);
    EXPECT_EQ(shotgun->DATA()->iCurrentAmmo, stock);
    EXPECT_EQ(noBullet, 0);
}

}  // namespace
}  // namespace lb::test
