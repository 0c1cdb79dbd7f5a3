// Each weapon's shot is heard with its own sound, and lands as the weapon the zombies expect.
#include <gtest/gtest.h>

#include "WeaponFixture.h"

namespace lb::test {
namespace {

// One row of the table: the weapon fired, a part of its clip's name, and the weapon its landing
// reports. The last differs from the first only for shotgun2barrel, which lands as a shotgun.
struct ShotCase {
    WEAPON weapon;
    const char* sound;
    WEAPON landsAs;
};

class WeaponShotTable : public WeaponBattleTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(WeaponShotTable, TheShotSoundsAndLandsAsItsWeapon) {
    const ShotCase c = GetParam();
    Gun(c.weapon)->DATA()->iCurrentAmmo = 50;
    SpawnSoldier({c.weapon});
    // Drops whatever was played while spawning and choosing, so the count below covers the shot
    // alone.
    audio.Clear();
    Hold({2, 0});
    // Five frames are about 0.08 s: past the rocket's delay, yet short enough for a single shot.
    Frames(5);  // the rocket leaves 0.05 s after the trigger
    Release();
    ASSERT_EQ(shots, 1);
    EXPECT_EQ(SoundCount(c.sound), 1);
    // Gives the projectile time to arrive; with the touch released, no second one follows.
    Seconds(2.0f);
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].weapon, c.landsAs);
    EXPECT_EQ(landings[0].damage, Soldier::Instance->WEAPON_MANAGER.CURRENT_WEAPON->iDamageOfGun);
}

INSTANTIATE_TEST_SUITE_P(
    AllTen, WeaponShotTable,
    ::testing::Values(ShotCase{WEAPON::colt_python, "sfx_gun_glock", WEAPON::colt_python},
                      ShotCase{WEAPON::shotgun, "sfx_gun_shotgun", WEAPON::shotgun},
                      ShotCase{WEAPON::shotgun2barrel, "sfx_gun_shotgun", WEAPON::shotgun},
                      ShotCase{WEAPON::fn_p90, "sfx_gun_ar15", WEAPON::fn_p90},
                      ShotCase{WEAPON::ak47, "sfx_gun_ak", WEAPON::ak47},
                      ShotCase{WEAPON::m16, "sfx_gun_m16", WEAPON::m16},
                      ShotCase{WEAPON::m134, "sfx_gun_gunmachine", WEAPON::m134},
                      ShotCase{WEAPON::firegun, "sfx_gun_firegun", WEAPON::firegun},
                      ShotCase{WEAPON::bazoka, "sfx_gun_bazoka", WEAPON::bazoka},
                      ShotCase{WEAPON::stun_gun, "sfx_gun_electric", WEAPON::stun_gun}));

}  // namespace
}  // namespace lb::test
