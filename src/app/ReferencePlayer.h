#pragma once
// The player the balance is measured with: one who plays the campaign in order and spends
// sensibly, without adverts, purchases or a second day's check-in. In the armory it
//  - builds on one main weapon: the owned weapon that kills a typical group of the coming
//    level fastest, or the newest one that comes within kCloseEnough of it (a gem-only weapon is
//    bought once it would be that and its price leaves the rounds for the battle);
//  - equips the main weapon and the next best owned weapons that still have rounds, and every
//    defense it owns;
//  - tops the main weapon's rounds up to what it expects to fire in the level (the level's hit
//    points over the damage a round lands, corrected by what its rounds did in earlier
//    battles), then spends what is left, keeping the price of one more such stock, on the next
//    upgrade of the main weapon, or of its cheapest defense when that costs at most half as
//    much (and once the weapon is at its top);
//  - buys no supports: it throws what it was given and won.
// It replays a won level only when it cannot afford the rounds for the next: the won level and
// difficulty that paid the most gems per battle minute so far (what it burnt taken off), with
// the armory left as it is. It switches on star upgrades as its stars allow, in kUpgradeOrder.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/CampaignRecord.h"
#include "app/LandedDamage.h"
#include "core/TheEnumManager.h"

namespace lb {

class CampaignHands;
class Definitions;
class GunData;

class ReferencePlayer {
public:
    static constexpr float kRoundsMargin = 1.5f;  // rounds bought beyond the estimate: cheap next to a lost battle
    static constexpr int kWeaponSlots = 4;          // the armory's slots, the default weapon's one included
    static constexpr int kDefenseShare = 2;         // a defense upgrade comes first at half the weapon's price
    static constexpr float kCloseEnough = 0.9f;     // a newer weapon this near the best is taken
    static constexpr KIND_OF_UPGRADE kUpgradeOrder[] = {
        KIND_OF_UPGRADE::weapon_damage5,        KIND_OF_UPGRADE::weapon_damage_10,
        KIND_OF_UPGRADE::zombie_damage20,       KIND_OF_UPGRADE::home_defense15,
        KIND_OF_UPGRADE::home_defense25,        KIND_OF_UPGRADE::zombie_all_speed10,
        KIND_OF_UPGRADE::zombie_infantry_speed20, KIND_OF_UPGRADE::zombie_airforce_speed20,
        KIND_OF_UPGRADE::metal_defense15,       KIND_OF_UPGRADE::metal_defense25,
        KIND_OF_UPGRADE::thorn_defense15,       KIND_OF_UPGRADE::thorn_defense25,
        KIND_OF_UPGRADE::grenade_damage25,      KIND_OF_UPGRADE::bigbom_damage25,
        KIND_OF_UPGRADE::grenade_range25,       KIND_OF_UPGRADE::posion_damage50,
        KIND_OF_UPGRADE::posion_range25,        KIND_OF_UPGRADE::poision_time25,
        KIND_OF_UPGRADE::freeze_time50,         KIND_OF_UPGRADE::freeze_range25,
    };

    explicit ReferencePlayer(const Definitions& _defs) : defs_(_defs) {}

    // ---- what it knows of a level ------------------------------------------------------------
    // Hit points of every zombie and the boss of `level` (1-based) together, equipment included.
    float LevelHp(int _level, DIFFICUFT _difficulty) const;
    // Hit points of an average zombie of the level.
    float TypicalHp(int _level, DIFFICUFT _difficulty) const;
    // The level's zombies by their hit points (kinds, waves, equipment chances, the boss).
    std::vector<LandedDamage::Toughness> Mix(int _level, DIFFICUFT _difficulty) const;

    // ---- choices -------------------------------------------------------------------------------
    // The owned weapon it builds on for `level`.
    GunData* MainWeapon(int _level, DIFFICUFT _difficulty) const;
    // Rounds of `gun` it expects to fire in `level`, at most what the weapon can hold; 0 for the
    // default weapon.
    int RoundsFor(const GunData& _gun, int _level, DIFFICUFT _difficulty) const;
    // Gems for the rounds still missing for `level` with its main weapon.
    int AmmoCost(int _level, DIFFICUFT _difficulty) const;
    // The won level and difficulty to replay for gems, if any paid so far.
    std::optional<std::pair<int, DIFFICUFT>> ReplayChoice(const std::vector<CampaignRecord::Battle>& _history) const;
    // The upgrades to switch on now, in order.
    std::vector<KIND_OF_UPGRADE> UpgradesToSwitchOn() const;

    // ---- in the armory -------------------------------------------------------------------------
    // Equips, and unless it is a replay buys and upgrades, for `level`; answers the gems spent
    // by kind ("ammo", "weapon upgrade", "defense upgrade", "unlock").
    std::map<std::string, int> Shop(CampaignHands& _hands, int _level, DIFFICUFT _difficulty, bool _replay);
    // After a battle of `level`: what the `rounds` its main weapon fired did. `ranDry` when
    // the weapon's stock ended at 0.
    void Learn(const GunData& _gun, int _level, DIFFICUFT _difficulty, int _rounds, bool _won, bool _ranDry);

private:
    // Damage `gun` lands per second on a typical group of the level, at its level now.
    float Landed(const GunData& _gun, int _level, DIFFICUFT _difficulty) const;
    // Rounds the level's hit points take at the damage a round lands on a typical group.
    float ExpectedRounds(const GunData& _gun, int _level, DIFFICUFT _difficulty) const;
    static int PackCost(const GunData& _gun, int _rounds);

    const Definitions& defs_;
    std::map<WEAPON, float> efficiency_;  // rounds' damage seen landing over the estimate
};

}  // namespace lb
