// The shape of the shipped campaign: the rules the balance rests on, so a data edit that breaks
// one (a boss-free boss level, a weapon nobody can reach, a default weapon that can run dry)
// fails here rather than in a player's hands.
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "progress/ContentLoader.h"
#include "support/TestAssets.h"

namespace lb {
namespace {

class ShippedCampaign : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const ContentLoader::Result r = ContentLoader::Load(test::BakedAssetDir() / "data");
        ASSERT_TRUE(r.ok()) << r.error;
        defs_ = r.definitions;
    }
    static void TearDownTestSuite() { defs_.reset(); }

    static int Total() { return defs_->GAME_CONFIG->TOTAL_LEVEL_IN_GAME; }
    static const ZombieData& Kind(ZOMBIE z) { return *defs_->GetZombie(z); }
    static ZOMBIE BossOf(const LevelData& l) {
        for (const auto& z : defs_->LIST_ZOMBIE_IN_GAME)
            if (z->bIsBoss && z->objPrefab == l.prefabBoss) return z->eZombie;
        ADD_FAILURE() << "no boss for " << l.prefabBoss;
        return ZOMBIE::boss_mug;
    }

    static inline std::shared_ptr<Definitions> defs_;
};

TEST_F(ShippedCampaign, SceneSetValues) {
    EXPECT_EQ(Total(), 45);
    EXPECT_EQ(Total() % 15, 0);  // whole pages of 15 level buttons
    EXPECT_EQ(defs_->GAME_CONFIG->eMode, MODE::Release);
    EXPECT_EQ(defs_->GAME_CONFIG->KEY_FOR_ENCRYPTION, "brizentolmaks56788765");
}

TEST_F(ShippedCampaign, FirstLevelIsAGentleStart) {
    const LevelData& l = *defs_->GetLevel(1);
    EXPECT_TRUE(l.prefabBoss.empty());
    EXPECT_LE(l.iTotalWave, 2);
    for (const auto& z : l.LIST_ZOMBIE_IN_LEVEL) {
        EXPECT_FALSE(Kind(z.ZOMBIE).bIsFlying);
        EXPECT_EQ(z.fPercent_HasHat + z.fPercent_HasWeapon + z.fPercent_HasShield, 0.0f);
    }
    EXPECT_EQ(l.iConfigSpecialStatus, 0.0f);
}

TEST_F(ShippedCampaign, DifficultyRisesLevelByLevel) {
    std::set<ZOMBIE> seen;
    int flyersFrom = 0;
    for (int n = 1; n <= Total(); ++n) {
        const LevelData& l = *defs_->GetLevel(n);
        SCOPED_TRACE("level " + std::to_string(n));
        if (n > 1) {
            const LevelData& before = *defs_->GetLevel(n - 1);
            EXPECT_GE(l.iTotalWave, before.iTotalWave);
        }
        // The enraged chance is set level by level against the measured campaign (it dips where
        // new kinds or a new weapon come in), but enraged zombies stay the exception.
        EXPECT_LE(l.iConfigSpecialStatus, 60.0f);
        int fresh = 0;
        for (const auto& z : l.LIST_ZOMBIE_IN_LEVEL) {
            if (seen.insert(z.ZOMBIE).second) ++fresh;
            if (Kind(z.ZOMBIE).bIsFlying && !flyersFrom) flyersFrom = n;
        }
        EXPECT_LE(fresh, n == 1 ? 1 : 2) << "new kinds come a few at a time";
    }
    EXPECT_GT(flyersFrom, 5);
    EXPECT_LT(flyersFrom, 15);
    for (const auto& z : defs_->LIST_ZOMBIE_IN_GAME)
        if (!z->bIsBoss) {
            EXPECT_TRUE(seen.contains(z->eZombie)) << EnumName(z->eZombie) << " never appears";
        }
    EXPECT_GT(defs_->GetLevel(Total())->iTotalWave, defs_->GetLevel(1)->iTotalWave * 3);
}

TEST_F(ShippedCampaign, BossEveryFifthLevelAndAllThreeAppear) {
    std::set<ZOMBIE> bosses;
    for (int n = 1; n <= Total(); ++n) {
        const LevelData& l = *defs_->GetLevel(n);
        EXPECT_EQ(!l.prefabBoss.empty(), n % 5 == 0) << "level " << n;
        if (!l.prefabBoss.empty()) bosses.insert(BossOf(l));
    }
    EXPECT_EQ(bosses, (std::set<ZOMBIE>{ZOMBIE::boss_mug, ZOMBIE::boss_soldier, ZOMBIE::boss_frog}));
    EXPECT_LT(Kind(ZOMBIE::boss_mug).iHpBase, Kind(ZOMBIE::boss_soldier).iHpBase);
    EXPECT_LT(Kind(ZOMBIE::boss_soldier).iHpBase, Kind(ZOMBIE::boss_frog).iHpBase);
}

TEST_F(ShippedCampaign, DefaultWeaponNeverRunsDryAndHomeIsTheStartingDefense) {
    const GunData& first = *defs_->LIST_WEAPON.front();
    EXPECT_EQ(first.ORIGINAL_DATA.eWeapon, WEAPON::shotgun);
    EXPECT_TRUE(first.ORIGINAL_DATA.bIsDefaultGun);
    EXPECT_TRUE(first.ORIGINAL_DATA.bUnlocked);
    EXPECT_TRUE(first.ORIGINAL_DATA.bEquiped);
    EXPECT_EQ(first.HandClass(), "Gun_Shotgun");
    int equipped = 0;
    for (const auto& g : defs_->LIST_WEAPON) equipped += g->ORIGINAL_DATA.bEquiped;
    EXPECT_EQ(equipped, 1);
    const DefenseData& home = *defs_->GetDefense(DEFENSE::home);
    EXPECT_TRUE(home.ORIGINAL_DATA.bDefault && home.ORIGINAL_DATA.bUnlocked && home.ORIGINAL_DATA.bEquiped);
}

TEST_F(ShippedCampaign, TutorialWeaponUnlocksOnTheFirstArmoryVisit) {
    // The armory tutorial starts on the reward popup of an unlock, and the equip tutorial on the
    // fn_p90's reward: it must unlock by level with no level won yet.
    const GunData& p90 = *defs_->GetWeapon(WEAPON::fn_p90);
    EXPECT_FALSE(p90.ORIGINAL_DATA.bUnlocked);
    EXPECT_FALSE(p90.bIsOnlyCoinUnlock);
    EXPECT_EQ(p90.iLevelToUnlock, 0);
    EXPECT_GT(p90.ORIGINAL_DATA.iCurrentAmmo, 0);
}

TEST_F(ShippedCampaign, EveryWeaponAndDefenseCanBeHadOverTheCampaign) {
    // Starting gems plus every level won once on easy with half the line left.
    const int earnings = 200 + Total() * defs_->GetReward(REWARD::victory_gem_easy)->iValue / 2;
    int gemOnly = 0;
    for (const auto& g : defs_->LIST_WEAPON) {
        SCOPED_TRACE(std::string(EnumName(g->ORIGINAL_DATA.eWeapon)));
        if (g->ORIGINAL_DATA.bUnlocked) continue;
        if (g->bIsOnlyCoinUnlock) {
            gemOnly += g->iPriceToUnlock;
        } else {
            EXPECT_LT(g->iLevelToUnlock, Total() * 9 / 10);
        }
        EXPECT_GT(g->ORIGINAL_DATA.iCurrentAmmo, 0) << "comes with a first stock";
    }
    EXPECT_LE(gemOnly, earnings / 2) << "the gem-only weapons leave most gems for upgrades and ammunition";
    for (const auto& d : defs_->LIST_DEFENSE)
        if (!d->ORIGINAL_DATA.bUnlocked && !d->bIsOnlyCoinUnlock) {
            EXPECT_LT(d->iLevelToUnlock, Total() / 2);
        }
    // Later weapons hit harder at their first level than earlier ones do at theirs.
    const GunData* previous = nullptr;
    for (const WEAPON w : {WEAPON::colt_python, WEAPON::shotgun2barrel, WEAPON::bazoka}) {
        const GunData* g = defs_->GetWeapon(w);
        if (previous) {
            EXPECT_GT(g->LIST_DAMAGE.front(), previous->LIST_DAMAGE.front());
        }
        previous = g;
    }
}

TEST_F(ShippedCampaign, VictoryPaysMoreOnHarderDifficulties) {
    const int easy = defs_->GetReward(REWARD::victory_gem_easy)->iValue;
    const int normal = defs_->GetReward(REWARD::victory_gem_normal)->iValue;
    const int nightmare = defs_->GetReward(REWARD::victory_gem_nightmate)->iValue;
    EXPECT_GT(easy, 10);  // the floor every victory pays
    EXPECT_LT(easy, normal);
    EXPECT_LT(normal, nightmare);
}

}  // namespace
}  // namespace lb
