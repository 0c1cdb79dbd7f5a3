/*
 * Checks loaded definitions against each other once they are all in memory, since these rules
 * cannot be judged from one field alone. The weapon and defense checks look only at the authored
 * starting state, while the level check looks its zombie kinds up in the definitions, so the
 * zombies must be loaded before it runs. The first broken rule throws and ends the check, so one
 * run reports one problem.
 */
#include "progress/ContentRules.h"

#include <array>

#include "progress/ContentError.h"

namespace lb {

namespace {

std::string Name(WEAPON w) { return std::string(EnumName(w)); }
std::string Name(DEFENSE d) { return std::string(EnumName(d)); }

}  // namespace

// The comparison is exact and case-sensitive, so an empty name or one in another case is refused.
bool ContentRules::IsHandClass(const std::string& hand) {
    static constexpr std::array<std::string_view, 5> kHands = {"Gun_Normal", "Gun_Shotgun", "Gun_Fire",
                                                               "Gun_Electric", "Gun_Bazoka"};
    for (const auto h : kHands)
        if (h == hand) return true;
    return false;
}

void ContentRules::CheckWeapons(const Definitions& defs, const std::string& file) {
    // This has to come first, because front() below has no meaning on an empty list.
    if (defs.LIST_WEAPON.empty()) throw ContentError(file, "", "must list at least one weapon");
    const GunData& first = *defs.LIST_WEAPON.front();
    const std::string at = Name(first.ORIGINAL_DATA.eWeapon) + ".";
    if (!first.ORIGINAL_DATA.bIsDefaultGun)
        throw ContentError(file, at + "ORIGINAL_DATA.bIsDefaultGun", "the first weapon of the list must be the default weapon");
    // Starts at 1 because the first weapon has already passed as the default; a flag found from
    // here on is a second default, and the error names the later weapon.
    for (std::size_t i = 1; i < defs.LIST_WEAPON.size(); ++i) {
        const GunData& g = *defs.LIST_WEAPON[i];
        if (g.ORIGINAL_DATA.bIsDefaultGun)
            throw ContentError(file, Name(g.ORIGINAL_DATA.eWeapon) + ".ORIGINAL_DATA.bIsDefaultGun",
                               "only one weapon can be the default one, and " + Name(first.ORIGINAL_DATA.eWeapon) +
                                   " already is");
    }
    if (!first.ORIGINAL_DATA.bUnlocked)
        throw ContentError(file, at + "ORIGINAL_DATA.bUnlocked", "the default weapon must start unlocked");
    if (!first.ORIGINAL_DATA.bEquiped)
        throw ContentError(file, at + "ORIGINAL_DATA.bEquiped", "the default weapon must start equipped");
    // HandClass() is empty when the path names no class, so a malformed hand path also ends here,
    // with nothing after "got".
    if (first.HandClass() != "Gun_Shotgun")
        throw ContentError(file, at + "objPrefabHand",
                           "the default weapon must use the Gun_Shotgun hand, the only one that spares its stock; got " +
                               ContentNode::Clip(first.HandClass()));
    // With a magazine of 8, a stock of 8 passes and 7 throws.
    if (first.ORIGINAL_DATA.iCurrentAmmo < first.iAmmoInMagazine)
        throw ContentError(file, at + "ORIGINAL_DATA.iCurrentAmmo",
                           "the default weapon needs a full magazine (" + std::to_string(first.iAmmoInMagazine) +
                               ") in stock, got " + std::to_string(first.ORIGINAL_DATA.iCurrentAmmo));
}

void ContentRules::CheckDefenses(const Definitions& defs, const std::string& file) {
    for (const auto& d : defs.LIST_DEFENSE) {
        const auto& s = d->ORIGINAL_DATA;
        const std::string at = Name(s.eDefense) + ".ORIGINAL_DATA.";
        // The home must carry the default flag and the other kinds must not, so the flag always
        // agrees with the kind. The unlocked and equipped flags of the other kinds are left free.
        if (s.eDefense == DEFENSE::home) {
            if (!s.bDefault) throw ContentError(file, at + "bDefault", "home must be the starting defense");
            if (!s.bUnlocked) throw ContentError(file, at + "bUnlocked", "the starting defense must start unlocked");
            if (!s.bEquiped) throw ContentError(file, at + "bEquiped", "the starting defense must start equipped");
        } else if (s.bDefault) {
            throw ContentError(file, at + "bDefault", "only home can be the starting defense");
        }
    }
}

void ContentRules::CheckLevel(const LevelData& level, const ContentNode& node, const Definitions& defs,
                              const std::string& zombieFile) {
    // Stays false for an empty list too, so a level that lists no zombies is refused by the same
    // test as one that lists only bosses.
    bool anyWalker = false;
    for (std::size_t i = 0; i < level.LIST_ZOMBIE_IN_LEVEL.size(); ++i) {
        const ZOMBIE kind = level.LIST_ZOMBIE_IN_LEVEL[i].ZOMBIE;
        const ZombieData* z = defs.GetZombie(kind);
        // The null test must stay ahead of the read of bIsBoss below; the index in the message
        // counts from 0.
        if (!z)
            throw ContentError(node.File(), "LIST_ZOMBIE_IN_LEVEL[" + std::to_string(i) + "].ZOMBIE",
                               std::string(EnumName(kind)) + " has no definition in " + zombieFile);
        anyWalker = anyWalker || !z->bIsBoss;
    }
    if (!anyWalker)
        throw ContentError(node.File(), "LIST_ZOMBIE_IN_LEVEL",
                           "lists only boss kinds; a level needs at least one kind that is not a boss");
    // An empty template name means the level has no boss, which is allowed, so the remaining check
    // is skipped.
    if (level.prefabBoss.empty()) return;
    const ZombieData* boss = nullptr;
    // Both conditions are needed: a template that belongs only to an ordinary kind does not count.
    // The pointer is only tested for null, so it does not matter which match is kept.
    for (const auto& z : defs.LIST_ZOMBIE_IN_GAME)
        if (z->bIsBoss && z->objPrefab == level.prefabBoss) boss = z.get();
    if (!boss)
        throw ContentError(node.File(), "prefabBoss",
                           ContentNode::QuoteText(level.prefabBoss) + " is not the template of a boss kind in " + zombieFile);
}

}  // namespace lb
