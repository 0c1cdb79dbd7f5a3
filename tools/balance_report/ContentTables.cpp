/*
 * Reads the game's definitions and prints them as Markdown tables for the balance document. The
 * builders change nothing, share no state beyond the definitions and can be called in any order; a
 * last step runs them all and files each text under the name of its block. Some cells hold fixed
 * words about the rules instead of values from the definitions, and these have to be kept up to
 * date by hand.
 */
#include "ContentTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>

#include "progress/Definitions.h"

namespace lb::balance {

namespace {

// %g keeps six significant digits and drops trailing zeros, so 0.1f prints as 0.1 and 2.0f as 2.
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Appends `item` to a list separated by `sep`.
void Add(std::string& list, const char* sep, const std::string& item) {
    if (!list.empty()) list += sep;
    list += item;
}

std::string Join(const std::vector<int>& v) {
    std::string out;
    for (int x : v) Add(out, " ", std::to_string(x));
    return out;
}

int Pct(float share) { return static_cast<int>(std::lround(share * 100)); }

}  // namespace

std::string ContentTables::Levels() const {
    std::ostringstream out;
    out << "| Level | Waves (zombies) | Kinds | Equipment % | Enraged % | Boss | Unlocks after winning |\n"
           "|---|---|---|---|---|---|---|\n";
    // Shared by ordinary kinds and bosses over the whole table, so that a kind is bold only where
    // it first appears. The levels must therefore be walked in ascending order.
    std::set<ZOMBIE> seen;
    const int total = defs_.GAME_CONFIG ? defs_.GAME_CONFIG->TOTAL_LEVEL_IN_GAME : static_cast<int>(defs_.LIST_LEVEL.size());
    for (int n = 1; n <= total; ++n) {
        // The definitions must hold a level for each number up to total, since its data is read at
        // once.
        const LevelData* l = defs_.GetLevel(n);
        int zombies = 0;
        // A wave brings 10 zombies times its number up to the fifth and 5 times its number from
        // the sixth on: six waves give 10 + 20 + 30 + 40 + 50 + 30 = 180.
        for (int w = 0; w < l->iTotalWave; ++w) zombies += (w + 1) * (w <= 4 ? 10 : 5);
        std::string kinds;
        float hat = 0, weapon = 0, shield = 0;
        for (const LevelData::Zombie& z : l->LIST_ZOMBIE_IN_LEVEL) {
            const std::string name(EnumName(z.ZOMBIE));
            Add(kinds, " ", seen.insert(z.ZOMBIE).second ? "**" + name + "**" : name);
            // Each of the three chances is the highest among the level's kinds, not a mean. A kind
            // without the item is passed over, so a percentage left in its entry does not show.
            if (z.eHat != HAT_OF_ZOMBIE::NO_HAT) hat = std::max(hat, z.fPercent_HasHat);
            if (z.eWeapon != WEAPON_OF_ZOMBIE::NO_WEAPON) weapon = std::max(weapon, z.fPercent_HasWeapon);
            if (z.eShield != SHIELD_OF_ZOMBIE::NO_SHIELD) shield = std::max(shield, z.fPercent_HasShield);
        }
        std::string boss;
        // A level names its boss by prefab, so the kind is found by comparing prefabs. With no
        // prefab set the cell stays empty.
        for (const auto& z : defs_.LIST_ZOMBIE_IN_GAME)
            if (z->bIsBoss && !l->prefabBoss.empty() && z->objPrefab == l->prefabBoss) {
                const std::string name(EnumName(z->eZombie));
                boss = seen.insert(z->eZombie).second ? "**" + name + "**" : name;
            }
        std::string unlocks;
        for (const auto& g : defs_.LIST_WEAPON)
            if (!g->ORIGINAL_DATA.bUnlocked && !g->bIsOnlyCoinUnlock && g->iLevelToUnlock == n)
                Add(unlocks, ", ", g->strNAME);
        for (const auto& d : defs_.LIST_DEFENSE)
            if (!d->ORIGINAL_DATA.bUnlocked && !d->bIsOnlyCoinUnlock && d->iLevelToUnlock == n)
                Add(unlocks, ", ", d->strName);
        // iConfigSpecialStatus is printed as it stands, while the three equipment shares are
        // multiplied by 100.
        out << "| " << n << " | " << l->iTotalWave << " (" << zombies << ") | " << kinds << " | " << Pct(hat) << " / "
            << Pct(weapon) << " / " << Pct(shield) << " | " << Num(l->iConfigSpecialStatus) << " | " << boss << " | " << unlocks
            << " |\n";
    }
    return out.str();
}

std::string ContentTables::Weapons() const {
    std::ostringstream out;
    out << "| Weapon | Hand | Unlocks | Unlock now | Shot interval s | Magazine | Range | Damage level 1 -> 7 | Upgrades, gems | "
           "Ammo: start / max, pack |\n|---|---|---|---|---|---|---|---|---|---|\n";
    for (const auto& g : defs_.LIST_WEAPON) {
        const WeData& o = g->ORIGINAL_DATA;
        // The default gun is tested first here and in the cells below, so its unlock level, prices
        // and ammunition counts are not shown.
        const std::string unlocks = o.bIsDefaultGun      ? "start (default)"
                                    : g->bIsOnlyCoinUnlock ? "gems only"
                                                           : std::to_string(g->iLevelToUnlock) + " levels won";
        const std::string ammo = o.bIsDefaultGun ? "never runs dry"
                                                 : std::to_string(o.iCurrentAmmo) + " / " + std::to_string(g->iMaxAmmo) + ", " +
                                                       std::to_string(g->iAmmoToBuy) + " for " + std::to_string(g->iPriceToBuyAmmo) +
                                                       (g->iPriceToBuyAmmo == 1 ? " gem" : " gems");
        out << "| " << g->strNAME << " (`" << EnumName(o.eWeapon) << "`) | " << g->HandClass() << " | " << unlocks << " | "
            << (o.bIsDefaultGun ? std::string("-") : std::to_string(g->iPriceToUnlock)) << " | " << Num(g->fTimeloadOrBullet)
            << " | " << g->iAmmoInMagazine << " | " << Num(g->fRangeOfBullet) << " | " << Join(g->LIST_DAMAGE) << " | "
            << Join(g->LIST_UPGRADE_PRICE) << " | " << ammo << " |\n";
    }
    return out.str();
}

std::string ContentTables::Zombies() const {
    std::ostringstream out;
    out << "| Kind | Name | Hit points base | Speed | Damage / s between attacks | Notes |\n|---|---|---|---|---|---|\n";
    for (const auto& z : defs_.LIST_ZOMBIE_IN_GAME) {
        // A boss that also flies is listed as a boss only. The 3-5 s is fixed text and does not
        // follow fReloadAttackTime.
        const std::string notes = z->bIsBoss ? "boss" : z->bIsFlying ? "flies, shoots its damage every 3-5 s" : "";
        out << "| `" << EnumName(z->eZombie) << "` | " << z->strName << " | " << z->iHpBase << " | " << Num(z->fSpeed) << " | "
            << Num(z->fDamage) << " / " << Num(z->fReloadAttackTime) << " | " << notes << " |\n";
    }
    return out.str();
}

std::string ContentTables::DefensesAndSupports() const {
    std::ostringstream out;
    out << "| Defense | Base points | Per upgrade level | Unlocks | Unlock now |\n|---|---|---|---|---|\n";
    for (const auto& d : defs_.LIST_DEFENSE) {
        const DeData& o = d->ORIGINAL_DATA;
        const std::string unlocks = o.bDefault ? "start (default)" : d->bIsOnlyCoinUnlock ? "gems only" : std::to_string(d->iLevelToUnlock) + " levels won";
        out << "| " << d->strName << " (`" << EnumName(o.eDefense) << "`) | " << d->iBaseDefense << " | +"
            << DefenseData::DefensePerLevel(o.eDefense) << " | " << unlocks << " | "
            << (o.bDefault ? std::string("-") : std::to_string(d->iPriteToUnlock)) << " |\n";
    }
    // The blank line ends the first table; without it Markdown would read the support heading as
    // another row of defenses.
    out << "\n| Support | Damage | Range | Effect time | Start | Max | Price |\n|---|---|---|---|---|---|---|\n";
    for (const auto& s : defs_.LIST_SUPPORT)
        out << "| " << s->strName << " (`" << EnumName(s->ORIGINAL_DATA._support) << "`) | " << s->iDamage << " | " << Num(s->fRange)
            << " | " << Num(s->fEffectTime) << " | " << s->ORIGINAL_DATA.iCurrentValue << " | " << s->iMaxValue << " | " << s->iPrice
            << " |\n";
    return out.str();
}

std::string ContentTables::Victories() const {
    std::ostringstream out;
    out << "| Victory | Gems |\n|---|---|\n";
    const std::pair<REWARD, const char*> rows[] = {{REWARD::victory_gem_easy, "easy"},
                                                   {REWARD::victory_gem_normal, "normal"},
                                                   {REWARD::victory_gem_nightmate, "nightmare"}};
    // Only iValue comes from the definitions; the share of the line, the minimum of 10 and the
    // advert are fixed text. A difficulty without a reward entry gets no row.
    for (const auto& [reward, name] : rows)
        if (const RewardData* r = defs_.GetReward(reward))
            out << "| " << name << " | " << r->iValue << " x share of the line left, at least 10 (an advert doubles it) |\n";
    return out.str();
}

std::map<std::string, std::string> ContentTables::Blocks() const {
    // None of these names occurs in BalanceReport::Blocks(), so both sets can be filled into one
    // document without overwriting each other.
    return {{"levels", Levels()}, {"weapons", Weapons()}, {"zombies", Zombies()}, {"defenses", DefensesAndSupports()},
            {"victories", Victories()}};
}

}  // namespace lb::balance
