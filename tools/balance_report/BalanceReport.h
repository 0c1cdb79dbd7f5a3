#pragma once
// The campaigns of several seeds read together: per level how the first attempts went, what
// the levels paid and cost; per campaign how many battles it took and how many were replays;
// when each weapon took over; the measurements outside the campaign; and each balance goal
// with its measured figure. Everything comes out as Markdown tables, for the terminal and for
// docs/balance.md.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/CampaignRecord.h"

namespace lb {
class Definitions;
}

namespace lb::balance {

class BalanceReport {
public:
    static constexpr int kTenth = 10;  // probes come every tenth level

    struct Goal {
        std::string name;
        std::string measured;
        bool met = false;
    };

    // One level of one difficulty over every seed.
    struct LevelRow {
        int level = 1;
        int attempts = 0;          // seeds that made a first attempt
        int firstWins = 0;         // of those, won
        double line = 0;           // mean share of the line left in the battle that first won it
        double minutes = 0;        // mean length of the first attempt
        int won = 0;               // seeds that won it at all
        // Means per seed over the battles of the level that were not replays.
        double reward = 0, ammo = 0, weaponUpgrades = 0, defenseUpgrades = 0, unlocks = 0, burnt = 0;
        std::vector<int> net;      // the first win's reward less what it burnt, per seed
        std::vector<int> rewards;  // the first win's reward, per seed
        std::string main;          // the main weapon most seeds won it with first
        double mainLevel = 0;      // its mean level then
        double FirstWinRate() const { return attempts ? static_cast<double>(firstWins) / attempts : 0; }
    };

    // One difficulty's campaign.
    struct CampaignRow {
        int started = 0, finished = 0;  // seeds
        std::vector<int> battles;       // per finished seed, replays and retries included
        double replayShare = 0;         // of all its battles, every seed
        double replayGemShare = 0;      // of the gems it earned
        std::optional<double> MedianBattles() const;
    };

    // One difficulty at one tenth level with the loadout of the first easy attempt.
    struct ProbeRow {
        int battles = 0, wins = 0;
        double line = 0;  // mean over the battles, losses at 0
        double WinRate() const { return battles ? static_cast<double>(wins) / battles : 0; }
    };

    BalanceReport(std::vector<CampaignRecord> _runs, const Definitions& _defs);

    int levels() const { return levels_; }
    const std::vector<CampaignRecord>& runs() const { return runs_; }
    LevelRow Level(int _level, DIFFICUFT _difficulty) const;
    CampaignRow Campaign(DIFFICUFT _difficulty) const;
    ProbeRow Probe(int _level, DIFFICUFT _difficulty, const std::string& _what) const;
    // Seeds in which `weapon` was the main weapon of some battle, and the median battle and
    // level where that first happened.
    struct Takeover {
        int seeds = 0;
        double battle = 0, level = 0;
    };
    Takeover FirstMain(const std::string& _weapon) const;
    // Levels of `difficulty` whose first win most seeds made with `weapon` as the main one.
    int LevelsAsMain(const std::string& _weapon, DIFFICUFT _difficulty) const;
    // Battle index (median over seeds) from which every star upgrade could be on at once.
    std::optional<double> AllUpgradesInReach() const;

    // The goals; `doc` is docs/balance.md as it stands, whose "What each weapon is for"
    // section excuses a weapon that is main on too few levels.
    std::vector<Goal> Goals(const std::string& _doc) const;

    // ---- Markdown ------------------------------------------------------------------------------
    std::string LevelTable(DIFFICUFT _difficulty) const;
    std::string DifficultyTable() const;  // first-attempt win rate of every level on each difficulty
    std::string CampaignTable() const;
    std::string WeaponTable() const;
    std::string ProbeTable() const;
    std::string GoalList(const std::vector<Goal>& _goals) const;
    // The generated blocks of docs/balance.md by name.
    std::map<std::string, std::string> Blocks(const std::vector<Goal>& _goals) const;
    // `doc` with each block between "<!-- balance:NAME -->" and "<!-- /balance:NAME -->"
    // replaced; nullopt with `error` set when a block's markers are missing.
    static std::optional<std::string> Fill(const std::string& _doc, const std::map<std::string, std::string>& _blocks,
                                           std::string& _error);

private:
    // The battles of a seed that belong to the campaign of each difficulty, in order.
    std::vector<const CampaignRecord::Battle*> CampaignBattles(const CampaignRecord& _run, DIFFICUFT _difficulty) const;

    std::vector<CampaignRecord> runs_;
    const Definitions& defs_;
    int levels_ = 0;
};

}  // namespace lb::balance
