/*
 * Makes the choices of a simulated player between battles: the weapon to rely on, the rounds to
 * stock, the upgrades to take and the level to repeat. Mix turns a level into zombie counts by hit
 * points, LandedDamage rates a gun against them, and MainWeapon, RoundsFor and Shop build on those
 * ratings. Shop acts through CampaignHands and reads gems, rounds and levels again from the shared
 * managers as it goes. Learn puts a battle's outcome into efficiency_, by which RoundsFor divides
 * its next estimate. The weapon manager's instance must exist before a weapon is chosen.
 */
#include "app/ReferencePlayer.h"

#include <algorithm>
#include <cmath>

#include "app/CampaignHands.h"
#include "progress/DefenseData.h"
#include "progress/Definitions.h"
#include "progress/GunData.h"
#include "progress/LevelData.h"
#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"
#include "progress/UpgradeData.h"
#include "progress/ZombieData.h"

namespace lb {

namespace {

constexpr int kMaxPurchases = 60;  // presses of one kind in one visit, a guard against a refusing screen

ThePlayerData& Record() { return TheDataManager::Instance->thisPlayerData; }

// A gun without DATA counts as not default.
bool IsDefault(const GunData& g) { return g.DATA() && g.DATA()->bIsDefaultGun; }

// Zombies of wave index `w`: w + 1 groups of 10, of 5 from the sixth wave.
int ZombiesInWave(int w) { return (w + 1) * (w <= 4 ? 10 : 5); }

}  // namespace

// ---- what it knows of a level ------------------------------------------------------------------

float ReferencePlayer::LevelHp(int level, DIFFICUFT difficulty) const {
    // The shares from Mix are head counts rather than fractions, so this sum is the hit points of
    // the whole level.
    float total = 0;
    for (const LandedDamage::Toughness& t : Mix(level, difficulty)) total += t.hp * t.share;
    return total;
}

// Each wave's zombies are split evenly among the level's ordinary kinds: wave index 2 has 30, so
// three kinds get 10 each. An unknown level gives an empty mix, against which every gun rates 0.
std::vector<LandedDamage::Toughness> ReferencePlayer::Mix(int level, DIFFICUFT difficulty) const {
    std::vector<LandedDamage::Toughness> mix;
    const LevelData* l = defs_.GetLevel(level);
    if (!l) return mix;
    int kinds = 0;
    for (const LevelData::Zombie& k : l->LIST_ZOMBIE_IN_LEVEL)
        if (const ZombieData* z = defs_.GetZombie(k.ZOMBIE); z && !z->bIsBoss) ++kinds;
    // `kinds` is a divisor below.
    if (kinds == 0) return mix;
    for (int w = 0; w < l->iTotalWave; ++w)
        for (const LevelData::Zombie& k : l->LIST_ZOMBIE_IN_LEVEL) {
            ZombieData* z = defs_.GetZombie(k.ZOMBIE);
            if (!z || z->bIsBoss) continue;
            const float body = static_cast<float>(z->GetHp(level, w, difficulty));
            const float share = static_cast<float>(ZombiesInWave(w)) / static_cast<float>(kinds);
            const float hat = k.eHat == HAT_OF_ZOMBIE::NO_HAT ? 0.0f : k.fPercent_HasHat;
            const float shield = k.eShield == SHIELD_OF_ZOMBIE::NO_SHIELD ? 0.0f : k.fPercent_HasShield;
            // Hat and shield come with their own chances; each adds its share of the body.
            for (int worn = 0; worn < 4; ++worn) {
                // The two bits of `worn` run through bare, hat, shield and both.
                const bool h = worn & 1, s = worn & 2;
                // A hat chance of 0.5 and a shield chance of 0.2 give 0.4 bare, 0.4 hat, 0.1
                // shield and 0.1 both, which add up to 1, so the head count is kept.
                const float p = (h ? hat : 1 - hat) * (s ? shield : 1 - shield);
                if (p <= 0) continue;
                // Each extra is cut to whole points by itself: a body of 55 gains 16 from the hat
                // and 27 from the shield, 98 with both.
                const float hp = body + (h ? std::trunc(body * 0.3f) : 0.0f) + (s ? std::trunc(body * 0.5f) : 0.0f);
                mix.push_back({hp, share * p});
            }
        }
    if (!l->prefabBoss.empty())
        for (const auto& z : defs_.LIST_ZOMBIE_IN_GAME)
            if (z->bIsBoss && z->objPrefab == l->prefabBoss) {
                // The boss counts as a single zombie, with its hit points taken at wave index 0.
                mix.push_back({static_cast<float>(z->GetHp(level, 0, difficulty)), 1.0f});
                break;
            }
    return mix;
}

float ReferencePlayer::TypicalHp(int level, DIFFICUFT difficulty) const {
    double hp = 0, shares = 0;
    for (const LandedDamage::Toughness& t : Mix(level, difficulty)) {
        hp += t.hp * t.share;
        shares += t.share;
    }
    // The mean weighted by head count; an empty mix gives 0 instead of dividing by zero.
    return shares > 0 ? static_cast<float>(hp / shares) : 0.0f;
}

float ReferencePlayer::Landed(const GunData& gun, int level, DIFFICUFT difficulty) const {
    // Rates the gun at its present level, so the result changes after an upgrade. DATA() must not
    // be null here.
    return LandedDamage::OnGroup(LandedDamage::Of(gun, gun.DATA()->eLevel), Mix(level, difficulty));
}

float ReferencePlayer::ExpectedRounds(const GunData& gun, int level, DIFFICUFT difficulty) const {
    const float perRound = LandedDamage::PerRound(LandedDamage::Of(gun, gun.DATA()->eLevel), Mix(level, difficulty));
    // 6000 points at 20 per round come to 300 rounds. A gun that kills nothing in the mix gives 0.
    return perRound > 0 ? LevelHp(level, difficulty) / perRound : 0.0f;
}

int ReferencePlayer::PackCost(const GunData& gun, int rounds) {
    // Callers pass the rounds needed less those in stock, which is negative when there are enough.
    if (rounds <= 0 || gun.iAmmoToBuy <= 0) return 0;
    // Rounds up to whole packs before pricing: 70 rounds in packs of 30 are (70 + 29) / 30 = 3
    // packs.
    return (rounds + gun.iAmmoToBuy - 1) / gun.iAmmoToBuy * gun.iPriceToBuyAmmo;
}

// ---- choices -----------------------------------------------------------------------------------

GunData* ReferencePlayer::MainWeapon(int level, DIFFICUFT difficulty) const {
    // Two passes, because the threshold for being close needs the best rating first.
    float bestLanded = -1;
    for (const auto& g : TheWeaponManager::Instance->LIST_WEAPON)
        if (g->DATA() && g->bUNLOCKED()) bestLanded = std::max(bestLanded, Landed(*g, level, difficulty));
    // Among the weapons close to the best, the newest: what it reckons is only roughly right,
    // and a new weapon is what a player tries.
    GunData* main = nullptr;
    // Each match replaces the one before, so the last in list order wins. The result stays null if
    // no unlocked weapon has DATA.
    for (const auto& g : TheWeaponManager::Instance->LIST_WEAPON)
        if (g->DATA() && g->bUNLOCKED() && Landed(*g, level, difficulty) >= kCloseEnough * bestLanded) main = g.get();
    return main;
}

int ReferencePlayer::RoundsFor(const GunData& gun, int level, DIFFICUFT difficulty) const {
    if (IsDefault(gun)) return 0;
    const auto learned = efficiency_.find(gun.ORIGINAL_DATA.eWeapon);
    const float efficiency = learned == efficiency_.end() ? 1.0f : learned->second;
    // An efficiency of 2 means that half the reckoned rounds were enough: 300 expected become 150
    // before the margin.
    const float rounds = ExpectedRounds(gun, level, difficulty) / efficiency * kRoundsMargin;
    return std::min(gun.iMaxAmmo, static_cast<int>(std::ceil(rounds)));
}

int ReferencePlayer::AmmoCost(int level, DIFFICUFT difficulty) const {
    const GunData* main = MainWeapon(level, difficulty);
    if (!main || IsDefault(*main)) return 0;
    return PackCost(*main, RoundsFor(*main, level, difficulty) - main->DATA()->iCurrentAmmo);
}

std::optional<std::pair<int, DIFFICUFT>> ReferencePlayer::ReplayChoice(const std::vector<CampaignRecord::Battle>& history) const {
    struct Paid {
        double net = 0, minutes = 0;
        bool won = false;
    };
    std::map<std::pair<int, DIFFICUFT>, Paid> paid;
    for (const CampaignRecord::Battle& b : history) {
        Paid& p = paid[{b.level, b.difficulty}];
        // Lost battles count too, with their gems and their time. A win worth 100 in 4 minutes and
        // a loss worth 0 in 6 make 10 gems per minute.
        p.net += b.reward - b.burntGems();
        p.minutes += b.minutes();
        p.won = p.won || b.won;
    }
    std::optional<std::pair<int, DIFFICUFT>> best;
    // Starting at 0 rules out battles that earn nothing on balance; on a tie the first key in map
    // order stays.
    double bestRate = 0;
    for (const auto& [key, p] : paid) {
        if (!p.won || p.minutes <= 0) continue;
        const double rate = p.net / p.minutes;
        if (rate > bestRate) {
            bestRate = rate;
            best = key;
        }
    }
    return best;
}

std::vector<KIND_OF_UPGRADE> ReferencePlayer::UpgradesToSwitchOn() const {
    std::vector<KIND_OF_UPGRADE> out;
    const TheUpgradeManager* um = TheUpgradeManager::Instance;
    if (!um) return out;
    int free = Record().GetTotalStar() - um->GetTotalStarEquied();
    for (KIND_OF_UPGRADE u : kUpgradeOrder) {
        const UpgradeData* data = um->GetUpgrade(u);
        // An upgrade that costs too much is passed over, not waited for: with 3 stars free and
        // costs of 2, 2 and 1, the first and third are taken.
        if (!data || data->bEQUIPED() || data->iStar > free) continue;
        out.push_back(u);
        free -= data->iStar;
    }
    return out;
}

// ---- in the armory -----------------------------------------------------------------------------

std::map<std::string, int> ReferencePlayer::Shop(CampaignHands& hands, int level, DIFFICUFT difficulty, bool replay) {
    std::map<std::string, int> spent;
    TheWeaponManager& wm = *TheWeaponManager::Instance;
    GunData* main = MainWeapon(level, difficulty);
    if (!main) return spent;

    // A gem-only weapon, once it would be the best and leaves the rounds for the battle.
    if (!replay)
        for (const auto& g : wm.LIST_WEAPON) {
            // Passes over weapons already unlocked, those not marked as gem-only, and those that
            // don't beat the current main weapon.
            if (g->bUNLOCKED() || !g->bIsOnlyCoinUnlock || Landed(*g, level, difficulty) <= Landed(*main, level, difficulty))
                continue;
            const int rounds = PackCost(*g, RoundsFor(*g, level, difficulty) - g->DATA()->iCurrentAmmo);
            if (Record().iGem < g->iPriceToUnlock + rounds) continue;
            spent["unlock"] += hands.UnlockWeapon(g->ORIGINAL_DATA.eWeapon);
            // Chosen again at once, so that later candidates are measured against the weapon just
            // unlocked.
            main = MainWeapon(level, difficulty);
        }

    // The main weapon and the best of the others that still have rounds.
    std::vector<GunData*> others;
    for (const auto& g : wm.LIST_WEAPON)
        if (g.get() != main && g->bUNLOCKED() && !IsDefault(*g) && g->DATA()->iCurrentAmmo > 0) others.push_back(g.get());
    std::sort(others.begin(), others.end(),
              [&](GunData* a, GunData* b) { return Landed(*a, level, difficulty) > Landed(*b, level, difficulty); });
    std::vector<GunData*> wanted;
    if (!IsDefault(*main)) wanted.push_back(main);
    // One slot stays out of the count: default guns are never put in `wanted`, nor unequipped
    // below.
    for (GunData* g : others)
        if (static_cast<int>(wanted.size()) < kWeaponSlots - 1) wanted.push_back(g);
    // A copy, since unequipping may change the manager's own list during the loop.
    const std::vector<GunData*> equipped = wm.LIST_EQUIPED_WEAPON;
    for (GunData* g : equipped)
        if (!IsDefault(*g) && std::find(wanted.begin(), wanted.end(), g) == wanted.end()) hands.UnequipWeapon(g->ORIGINAL_DATA.eWeapon);
    // Equipped only after the unwanted weapons are off, so that their slots are free.
    for (GunData* g : wanted) hands.EquipWeapon(g->ORIGINAL_DATA.eWeapon);
    for (const auto& d : wm.LIST_DEFENSE)
        if (d->bUNLOCKED() && !d->DATA()->bEquiped) hands.EquipDefense(d->ORIGINAL_DATA.eDefense);
    // A replay changes the equipment but spends nothing.
    if (replay) return spent;

    // Rounds for the level.
    if (!IsDefault(*main)) {
        const int need = RoundsFor(*main, level, difficulty);
        for (int i = 0; i < kMaxPurchases && main->DATA()->iCurrentAmmo < need && main->DATA()->iCurrentAmmo < main->iMaxAmmo; ++i) {
            // Gems for a single pack are enough to go on, so a player who can't afford the whole
            // need still buys part of it.
            if (Record().iGem < std::min(main->iPriceToBuyAmmo, PackCost(*main, need - main->DATA()->iCurrentAmmo))) break;
            const int paid = hands.BuyAmmo(main->ORIGINAL_DATA.eWeapon);
            // Nothing was paid, so another press would only repeat the refusal.
            if (paid <= 0) break;
            spent["ammo"] += paid;
        }
    }

    // Then upgrades, keeping the price of one more stock of rounds: the main weapon's next one,
    // or a defense's when that costs at most half as much.
    for (int i = 0; i < kMaxPurchases; ++i) {
        // Reckoned again on each turn, as an upgrade changes how many rounds the level takes. It
        // prices a full stock, without deducting the rounds already held.
        const int reserve = IsDefault(*main) ? 0 : PackCost(*main, RoundsFor(*main, level, difficulty));
        const bool weaponTop = main->DATA()->eLevel == ITEM_LEVEL::level_7;
        // Here and for the defense, -1 stands for nothing left to upgrade.
        const int weaponPrice = weaponTop ? -1 : main->GetPriceToUpgrade(main->DATA()->eLevel);
        const DefenseData* defense = nullptr;
        int defensePrice = -1;
        for (const auto& d : wm.LIST_DEFENSE) {
            if (!d->DATA()->bEquiped || d->DATA()->eLevel == ITEM_LEVEL::level_7) continue;
            const int p = d->GetPriceToUpgrade(d->DATA()->eLevel);
            // Keeps the cheapest upgrade among the equipped defenses.
            if (defensePrice < 0 || p < defensePrice) {
                defensePrice = p;
                defense = d.get();
            }
        }
        const bool takeDefense = defense && (weaponPrice < 0 || defensePrice * kDefenseShare <= weaponPrice);
        const int price = takeDefense ? defensePrice : weaponPrice;
        // With 500 gems, a price of 300 and a reserve of 250, only 200 would remain, so buying
        // stops.
        if (price < 0 || Record().iGem - price < reserve) break;
        const int paid = takeDefense ? hands.UpgradeDefense(defense->ORIGINAL_DATA.eDefense) : hands.UpgradeWeapon(main->ORIGINAL_DATA.eWeapon);
        if (paid <= 0) break;
        spent[takeDefense ? "defense upgrade" : "weapon upgrade"] += paid;
    }
    return spent;
}

void ReferencePlayer::Learn(const GunData& gun, int level, DIFFICUFT difficulty, int rounds, bool won, bool ranDry) {
    // The default gun buys no rounds, and `rounds` is a divisor below.
    if (IsDefault(gun) || rounds <= 0) return;
    const WEAPON w = gun.ORIGINAL_DATA.eWeapon;
    const auto known = efficiency_.find(w);
    const float before = known == efficiency_.end() ? 1.0f : known->second;
    float after = before;
    // Running dry outweighs the result, even a win. A factor of 0.8 makes the next estimate 1.25
    // times as large.
    if (ranDry) {
        after = before * 0.8f;  // it needed more than it had: buy more next time
    } else if (won) {
        // 300 expected and 200 fired give 1.5, which moves an efficiency of 1 to 1.25.
        // ExpectedRounds takes the gun's present level, so this has to run before the gun is
        // upgraded again.
        const float seen = ExpectedRounds(gun, level, difficulty) / static_cast<float>(rounds);
        after = 0.5f * before + 0.5f * seen;
    }
    // RoundsFor divides by this value, so the lower bound limits its estimate to four times the
    // reckoned rounds. A battle lost with rounds to spare stores the old value again.
    efficiency_[w] = std::clamp(after, 0.25f, 8.0f);
}

}  // namespace lb
