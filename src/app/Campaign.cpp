/*
 * Plays the levels in order on each chosen difficulty and collects the battles in record_.
 * PlayLevel opens the armory and repeats Play until the level is won; Play shops, fights, leaves
 * the result screen and settles the level selection before it books the costs. Progress, gems and
 * ammunition live in the game's singletons, so the order of these steps decides what each figure
 * includes. A Stuck exception from any step ends in Run, which still returns the battles recorded
 * so far.
 */
#include "app/Campaign.h"

#include <algorithm>

#include "app/BotBattle.h"
#include "framework/TheUiManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessBackend.h"
#include "progress/DefenseData.h"
#include "progress/Definitions.h"
#include "progress/GunData.h"
#include "progress/SupportData.h"
#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"
#include "progress/UpgradeData.h"

namespace lb {

namespace {

using Kind = CampaignRecord::Kind;

ThePlayerData& Record() { return TheDataManager::Instance->thisPlayerData; }

// A difficulty with enum value 2 needs 3 stars. More stars than needed also count, so a win on a
// harder difficulty covers the easier ones.
bool WonOn(int level, DIFFICUFT difficulty) { return Record().GetStar(level - 1) >= static_cast<int>(difficulty) + 1; }

std::string Where(int level, DIFFICUFT difficulty) {
    return "level " + std::to_string(level) + " on " + std::string(EnumName(difficulty));
}

std::map<std::string, int> Ammunition() {
    std::map<std::string, int> out;
    // Guns that are locked or have no data are left out, which Play uses to tell which guns it can
    // compare.
    for (const auto& g : TheWeaponManager::Instance->LIST_WEAPON)
        if (g->DATA() && g->bUNLOCKED()) out[std::string(EnumName(g->ORIGINAL_DATA.eWeapon))] = g->DATA()->iCurrentAmmo;
    return out;
}

int Level(ITEM_LEVEL l) { return static_cast<int>(l) + 1; }

}  // namespace

Campaign::Campaign(const Definitions& defs, HeadlessBackend& backend, Options options)
    : defs_(defs), backend_(backend), options_(std::move(options)), player_(defs) {}

std::vector<CampaignRecord::Item> Campaign::Loadout() {
    std::vector<CampaignRecord::Item> out;
    for (const GunData* g : TheWeaponManager::Instance->LIST_EQUIPED_WEAPON)
        out.push_back({std::string(EnumName(g->ORIGINAL_DATA.eWeapon)), Level(g->DATA()->eLevel)});
    return out;
}

std::vector<CampaignRecord::Item> Campaign::Defenses() {
    std::vector<CampaignRecord::Item> out;
    for (const auto& d : TheWeaponManager::Instance->LIST_DEFENSE)
        if (d->DATA() && d->DATA()->bEquiped) out.push_back({std::string(EnumName(d->ORIGINAL_DATA.eDefense)), Level(d->DATA()->eLevel)});
    return out;
}

CampaignRecord Campaign::Run() {
    record_ = CampaignRecord();
    record_.seed = options_.seed;
    try {
        Prepare();
        // Measured before the first purchase, so the loadout is the one the new record starts
        // with.
        if (options_.probes > 0) Probe(1, "shotgun alone", {DIFFICUFT::easy});
        const int levels = options_.levels > 0 ? options_.levels : TheDataManager::Instance->TOTAL_LEVEL_IN_GAME;
        for (DIFFICUFT d : options_.difficulties)
            for (int level = 1; level <= levels; ++level) {
                PlayLevel(level, d);
                // PlayLevel reports too many defeats through this field rather than by throwing,
                // so the loops have to stop here.
                if (record_.stuck) return record_;
            }
    } catch (const CampaignHands::Stuck& e) {
        record_.stuck = e.what();
    }
    return record_;
}

void Campaign::Prepare() {
    // The singletons are used without null checks from here on, so nothing may run before they
    // exist.
    hands_.WaitUntil([] { return TheDataManager::Instance && TheUiManager::Instance && TheWeaponManager::Instance; },
                     "the game's managers");
    hands_.Frames(1);
    TheDataManager* dm = TheDataManager::Instance;
    // The reference player knows the game: no tutorial holds its presses. Its record lives in
    // memory only.
    if (GameObject* tutorial = GameObject::Find(dm->prefabTUTORIAL_SYSTEM)) GameObject::Destroy(tutorial);
    dm->PATH_OF_PLAYER_DATA_XML.clear();
    for (const auto& u : TheUpgradeManager::Instance->LIST_UPGRADE_IN_GAME) record_.starCostOfAll += u->iStar;
    TheUiManager::Instance->LoadScene(SCENE::LevelSelection);
    Settle();
}

// Gifts are found by comparing the supports before and after: a stock that goes from 2 to 5 adds 3
// to the check-in totals. Only increases count.
void Campaign::Settle() {
    std::map<SUPPORT, int> before;
    for (const SuData& s : Record().LIST_SUPPORT) before[s._support] = s.iCurrentValue;
    if (const int gems = hands_.SettleLevelSelection()) record_.checkIn["gems"] += gems;
    for (const SuData& s : Record().LIST_SUPPORT)
        if (const int more = s.iCurrentValue - before[s._support]; more > 0) record_.checkIn[std::string(EnumName(s._support))] += more;
}

void Campaign::PlayLevel(int level, DIFFICUFT difficulty) {
    // The win is read from the player's stars, so a level already won on this difficulty is
    // skipped without a battle.
    for (int attempt = 1; !WonOn(level, difficulty); ++attempt) {
        if (attempt > kMaxAttempts) {
            record_.stuck = Where(level, difficulty) + ": lost " + std::to_string(kMaxAttempts) + " times";
            return;
        }
        hands_.OpenArmory(level, difficulty);
        // Short of gems for the rounds: a won level first.
        for (int replays = 0; replays < kMaxReplaysInARow && player_.AmmoCost(level, difficulty) > Record().iGem; ++replays) {
            // The choice is made from the battles played so far. With nothing to replay, the level
            // is fought with whatever ammunition the gems allow.
            const auto choice = player_.ReplayChoice(record_.battles);
            if (!choice) break;
            hands_.LeaveArmory();
            hands_.OpenArmory(choice->first, choice->second);
            Play(choice->first, choice->second, Kind::replay);
            // Play ends outside the armory, and the next cost check and the battle itself need the
            // target level's armory open again.
            hands_.OpenArmory(level, difficulty);
        }
        Play(level, difficulty, attempt == 1 ? Kind::first : Kind::retry);
    }
}

CampaignRecord::Battle Campaign::Play(int level, DIFFICUFT difficulty, Kind kind) {
    CampaignRecord::Battle b;
    b.index = static_cast<int>(record_.battles.size()) + 1;
    b.level = level;
    b.difficulty = difficulty;
    b.kind = kind;
    // Taken before shopping, so that gemsAfter minus gemsBefore covers purchases as well as
    // rewards.
    b.gemsBefore = Record().iGem;
    b.spent = player_.Shop(hands_, level, difficulty, kind == Kind::replay);

    // The loadout of a first easy attempt at every tenth level, on each difficulty.
    if (options_.probes > 0 && kind == Kind::first && difficulty == DIFFICUFT::easy && level % kProbeEvery == 0) {
        // Runs after shopping so that the probes fight with what was just bought. Probe loads
        // other scenes and puts the record back, so the armory is left before it and opened again
        // after it.
        hands_.LeaveArmory();
        Probe(level, "same loadout", {DIFFICUFT::easy, DIFFICUFT::normal, DIFFICUFT::nightmare});
        hands_.OpenArmory(level, difficulty);
    }

    b.loadout = Loadout();
    b.defenses = Defenses();
    // Counted after shopping; otherwise rounds just bought would hide rounds fired.
    const std::map<std::string, int> ammoBefore = Ammunition();
    Fight(b, [this] { hands_.StartBattle(); });
    b.reward = b.won ? hands_.LeaveVictory() : 0;
    if (!b.won) hands_.LeaveGameOver();
    Settle();

    // What the rounds fired cost.
    const std::map<std::string, int> ammoAfter = Ammunition();
    for (const auto& g : TheWeaponManager::Instance->LIST_WEAPON) {
        const std::string name(EnumName(g->ORIGINAL_DATA.eWeapon));
        const auto was = ammoBefore.find(name);
        // A gun missing from the earlier count was locked or had no data, so there is nothing to
        // compare. The lookup in ammoAfter below relies on a gun that was unlocked before the
        // battle still being so.
        if (was == ammoBefore.end() || g->DATA()->bIsDefaultGun) continue;
        const int rounds = was->second - ammoAfter.at(name);
        if (rounds <= 0) continue;
        b.rounds[name] = rounds;
        // The pack price is shared out by round and rounded to the nearest gem: 7 rounds from
        // packs of 4 at 10 gems are 17.5, booked as 18. The max keeps a pack size of 0 from
        // dividing by zero.
        b.burnt[name] = static_cast<int>(static_cast<float>(rounds) * g->iPriceToBuyAmmo / std::max(g->iAmmoToBuy, 1) + 0.5f);
        // The player learns only from the weapon that did the most damage, and is told whether it
        // ran out of ammunition.
        if (name == b.main) player_.Learn(*g, level, difficulty, rounds, b.won, g->DATA()->iCurrentAmmo == 0);
    }

    // Comes before the totals below, so that b shows the stars in use after the new upgrades, and
    // before b is stored, which SwitchOnUpgrades counts on for its battle number.
    SwitchOnUpgrades();
    b.gemsAfter = Record().iGem;
    b.stars = Record().GetTotalStar();
    b.starsInUse = TheUpgradeManager::Instance->GetTotalStarEquied();
    record_.battles.push_back(b);
    if (options_.onBattle) options_.onBattle(b);
    return b;
}

void Campaign::Fight(CampaignRecord::Battle& b, const std::function<void()>& start) {
    const BotBattle::Result r = BotBattle::Fight(backend_, start);
    // Thrown before anything is copied into b, and the callers store b only after this returns, so
    // an undecided battle does not appear in the record.
    if (!r.decided) throw CampaignHands::Stuck(Where(b.level, b.difficulty) + ": the battle never ended");
    b.won = r.won;
    b.line = r.line;
    b.frames = r.frames;
    b.killed = r.killed;
    b.main = r.main;
    b.mainLevel = r.mainLevel;
}

// Fights battles that must leave no trace in the campaign: the player's record is copied first,
// restored before each battle and restored once more at the end.
void Campaign::Probe(int level, const std::string& what, const std::vector<DIFFICUFT>& difficulties) {
    const ThePlayerData saved = Record();
    // Seed 1 at level 10 gives 1000003 + 1010 = 1001013, and round k adds k, so rounds differ from
    // one another but repeat from run to run.
    const uint64_t base = options_.seed * 1000003u + static_cast<uint64_t>(level) * 101u;
    for (int k = 0; k < options_.probes; ++k)
        for (DIFFICUFT d : difficulties) {
            TheDataManager::Instance->THE_DATA_PLAYER(saved);
            // Set after the restore, which would overwrite both fields.
            Record().iCurrentLevel = level - 1;
            Record().CURRENT_DIFFICUFT = d;
            CampaignRecord::Battle b;
            b.index = static_cast<int>(record_.battles.size()) + 1;
            b.level = level;
            b.difficulty = d;
            b.kind = Kind::probe;
            b.probe = what;
            b.gemsBefore = Record().iGem;
            b.loadout = Loadout();
            b.defenses = Defenses();
            // The same waves on every difficulty of one round.
            Random::Seed(base + static_cast<uint64_t>(k));
            Fight(b, [this] {
                TheUiManager::Instance->LoadScene(SCENE::Gameplay);
                hands_.WaitScene(SCENE::Gameplay);
            });
            b.gemsAfter = Record().iGem;
            b.stars = Record().GetTotalStar();
            record_.probes.push_back(b);
            // The scene is loaded directly, without passing through the victory or game over
            // screen as Play does.
            TheUiManager::Instance->LoadScene(SCENE::LevelSelection);
            hands_.WaitScene(SCENE::LevelSelection);
        }
    TheDataManager::Instance->THE_DATA_PLAYER(saved);
    // The campaign goes on from a seed made of its own seed and the number of battles stored, not
    // from wherever the last probe left the generator.
    Random::Seed(options_.seed * 7919u + record_.battles.size());
    Settle();
}

void Campaign::SwitchOnUpgrades() {
    const std::vector<KIND_OF_UPGRADE> wanted = player_.UpgradesToSwitchOn();
    if (wanted.empty()) return;
    hands_.OpenUpgrades();
    // The battle just played is not stored yet, so size() + 1 is its own index. An upgrade that
    // could not be switched on is not recorded.
    for (KIND_OF_UPGRADE u : wanted)
        if (hands_.SwitchOnUpgrade(u)) record_.upgrades.emplace_back(static_cast<int>(record_.battles.size()) + 1, u);
    hands_.LeaveUpgrades();
    Settle();
}

}  // namespace lb
