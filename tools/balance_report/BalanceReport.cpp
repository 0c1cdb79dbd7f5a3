/*
 * Turns the recorded campaigns of several seeds into figures per level, campaign and weapon,
 * judges them against fixed goals and prints both as Markdown. The constructor finds the highest
 * level played, which bounds the later loops over levels. The queries cache nothing and scan the
 * stored runs again on each call, so they can be called in any order, and the tables and goals
 * rest on the same figures. Control runs one way at the end: the goals need the current document,
 * the blocks need the goals, and the fill step puts the blocks between the document's markers.
 */
#include "BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "progress/Definitions.h"

namespace lb::balance {

namespace {

using Battle = CampaignRecord::Battle;
using Kind = CampaignRecord::Kind;

// The order is the column order of the tables, whose headings are written out by hand, so both
// must change together.
constexpr DIFFICUFT kDifficulties[] = {DIFFICUFT::easy, DIFFICUFT::normal, DIFFICUFT::nightmare};
// Both probe names are compared for equality with Battle::probe; a name that differs from the
// recorded text finds no battles.
constexpr const char* kShotgunProbe = "shotgun alone";
constexpr const char* kLoadoutProbe = "same loadout";
constexpr double kFloorLoss = 1.0 / 8;  // a neighbour counts as losing at least one in eight

std::string Name(DIFFICUFT d) { return std::string(EnumName(d)); }

// Rounds for display only, while the goals compare the unrounded share: 0.954 prints as 95 % and
// is still above a limit of 95 %.
std::string Percent(double share) { return std::to_string(static_cast<int>(std::lround(share * 100))) + " %"; }

std::string Fixed(double v, int digits = 1) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

// Takes its own copy because it sorts. An even count averages the two middle values, so 3, 5, 8,
// 20 gives 6.5. An empty list gives 0, so a caller that must tell this from a real 0 checks first.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

double Median(const std::vector<int>& v) { return Median(std::vector<double>(v.begin(), v.end())); }

double Mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}

// A kind missing from the map means nothing was spent on it. The text must equal the recorded key,
// or the column stays at 0.
int Spent(const Battle& b, const char* kind) {
    const auto it = b.spent.find(kind);
    return it == b.spent.end() ? 0 : it->second;
}

// Appends `item` to a list separated by `sep`.
void Add(std::string& list, const char* sep, const std::string& item) {
    if (!list.empty()) list += sep;
    list += item;
}

bool InCampaign(const Battle& b) { return b.kind == Kind::first || b.kind == Kind::retry; }

// The section "## What each weapon is for" of the doc.
std::string PurposeSection(const std::string& doc) {
    // The section runs to the next second-level heading or to the end of the text. A ### heading
    // does not match the search, so subsections stay inside. Without the heading the result is
    // empty and no weapon counts as documented.
    const std::string heading = "## What each weapon is for";
    const size_t at = doc.find(heading);
    if (at == std::string::npos) return {};
    const size_t end = doc.find("\n## ", at + heading.size());
    return doc.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

}  // namespace

// Gives nullopt and not the 0 of Median(), so that an unfinished campaign cannot pass as one
// finished in zero battles.
std::optional<double> BalanceReport::CampaignRow::MedianBattles() const {
    if (battles.empty()) return std::nullopt;
    return Median(battles);
}

// Reads runs_ because the parameter has been moved from. Probes do not raise levels_, and
// Campaign() takes a win on this highest level as the finish. The definitions are held by
// reference and must outlive the report.
BalanceReport::BalanceReport(std::vector<CampaignRecord> runs, const Definitions& defs) : runs_(std::move(runs)), defs_(defs) {
    for (const CampaignRecord& r : runs_)
        for (const Battle& b : r.battles) levels_ = std::max(levels_, b.level);
}

// The pointers lead into run.battles and hold only while the run is neither changed nor destroyed.
std::vector<const Battle*> BalanceReport::CampaignBattles(const CampaignRecord& run, DIFFICUFT difficulty) const {
    std::vector<const Battle*> out;
    // Follows the difficulty of the last battle that was not a replay: after a first attempt on
    // normal, a replay of an easy level counts for normal. A replay ahead of any other battle
    // counts for easy.
    DIFFICUFT current = DIFFICUFT::easy;
    for (const Battle& b : run.battles) {
        // A replay belongs to the campaign it was played for.
        if (b.kind != Kind::replay) current = b.difficulty;
        if (current == difficulty) out.push_back(&b);
    }
    return out;
}

// First attempts alone feed the win rate and the minutes, first attempts and retries together feed
// the gem figures, and each seed's earliest win, which may be a retry, gives the line, net, reward
// and main weapon.
BalanceReport::LevelRow BalanceReport::Level(int level, DIFFICUFT difficulty) const {
    LevelRow row;
    row.level = level;
    std::vector<double> lines, minutes;
    std::map<std::string, int> mains;
    std::map<std::string, std::vector<double>> mainLevels;
    int seeds = 0;
    for (const CampaignRecord& run : runs_) {
        const Battle* firstWin = nullptr;
        bool any = false;
        for (const Battle& b : run.battles) {
            if (b.level != level || b.difficulty != difficulty || !InCampaign(b)) continue;
            any = true;
            if (b.kind == Kind::first) {
                ++row.attempts;
                row.firstWins += b.won;
                minutes.push_back(b.minutes());
            }
            row.reward += b.reward;
            row.ammo += Spent(b, "ammo");
            row.weaponUpgrades += Spent(b, "weapon upgrade");
            row.defenseUpgrades += Spent(b, "defense upgrade");
            row.unlocks += Spent(b, "unlock");
            row.burnt += b.burntGems();
            if (b.won && !firstWin) firstWin = &b;
        }
        seeds += any;
        if (!firstWin) continue;
        ++row.won;
        lines.push_back(firstWin->line);
        row.net.push_back(firstWin->reward - firstWin->burntGems());
        row.rewards.push_back(firstWin->reward);
        ++mains[firstWin->main];
        mainLevels[firstWin->main].push_back(firstWin->mainLevel);
    }
    // Divides by the seeds that fought the level, not by all runs. If two of three seeds got there
    // and won 30 + 50 and 40 gems, the reward is 120 / 2 = 60.
    if (seeds > 0)
        for (double* v : {&row.reward, &row.ammo, &row.weaponUpgrades, &row.defenseUpgrades, &row.unlocks, &row.burnt}) *v /= seeds;
    row.line = Mean(lines);
    row.minutes = Mean(minutes);
    // On a tie the strict comparison keeps the first weapon in the map's alphabetical order, so
    // the order of the seeds does not matter. Without a win the main weapon stays empty.
    int best = 0;
    for (const auto& [weapon, n] : mains)
        if (n > best) {
            best = n;
            row.main = weapon;
            row.mainLevel = Mean(mainLevels[weapon]);
        }
    return row;
}

// The shares pool the battles of all seeds and are not averaged per seed: 6 replays in 60 battles
// and 14 in 40 give 20 / 100 = 20 %.
BalanceReport::CampaignRow BalanceReport::Campaign(DIFFICUFT difficulty) const {
    CampaignRow row;
    int all = 0, replays = 0;
    double gems = 0, replayGems = 0;
    for (const CampaignRecord& run : runs_) {
        const std::vector<const Battle*> battles = CampaignBattles(run, difficulty);
        if (battles.empty()) continue;
        ++row.started;
        bool finished = false;
        for (const Battle* b : battles) {
            ++all;
            replays += b->kind == Kind::replay;
            gems += b->reward;
            if (b->kind == Kind::replay) replayGems += b->reward;
            finished = finished || (b->won && b->level == levels_ && b->difficulty == difficulty && InCampaign(*b));
        }
        // Only finished seeds enter the median, since a campaign broken off early would make it
        // look short. The count includes battles fought after the last level was won.
        if (finished) {
            ++row.finished;
            row.battles.push_back(static_cast<int>(battles.size()));
        }
    }
    row.replayShare = all ? static_cast<double>(replays) / all : 0;
    row.replayGemShare = gems > 0 ? replayGems / gems : 0;
    return row;
}

// A loss adds nothing to the line but still counts in the divisor: 0.6, a loss and 0.3 give 0.9 /
// 3 = 0.3.
BalanceReport::ProbeRow BalanceReport::Probe(int level, DIFFICUFT difficulty, const std::string& what) const {
    ProbeRow row;
    double lines = 0;
    for (const CampaignRecord& run : runs_)
        for (const Battle& b : run.probes)
            if (b.level == level && b.difficulty == difficulty && b.probe == what) {
                ++row.battles;
                row.wins += b.won;
                lines += b.won ? b.line : 0;
            }
    row.line = row.battles ? lines / row.battles : 0;
    return row;
}

// The break ends a seed's scan at its first battle with the weapon, so a seed adds at most one
// entry. The two medians are taken separately and may come from different seeds. Both are 0 when
// no seed used the weapon, which only the seed count reveals.
BalanceReport::Takeover BalanceReport::FirstMain(const std::string& weapon) const {
    Takeover t;
    std::vector<double> battles, levels;
    for (const CampaignRecord& run : runs_)
        for (const Battle& b : run.battles)
            if (b.main == weapon) {
                battles.push_back(b.index);
                levels.push_back(b.level);
                break;
            }
    t.seeds = static_cast<int>(battles.size());
    t.battle = Median(battles);
    t.level = Median(levels);
    return t;
}

// Works out every level afresh, so one call scans the runs once per level. A level nobody won has
// an empty main weapon and matches no named one.
int BalanceReport::LevelsAsMain(const std::string& weapon, DIFFICUFT difficulty) const {
    int n = 0;
    for (int level = 1; level <= levels_; ++level) n += Level(level, difficulty).main == weapon;
    return n;
}

// Seeds that never hold enough stars are left out, so the median speaks only for those that do.
// The test for a cost above 0 is needed because the first battle would already meet a cost of 0.
std::optional<double> BalanceReport::AllUpgradesInReach() const {
    std::vector<double> at;
    for (const CampaignRecord& run : runs_)
        for (const Battle& b : run.battles)
            if (run.starCostOfAll > 0 && b.stars >= run.starCostOfAll) {
                at.push_back(b.index);
                break;
            }
    if (at.empty()) return std::nullopt;
    return Median(at);
}

// ---- goals ---------------------------------------------------------------------------------------

std::vector<BalanceReport::Goal> BalanceReport::Goals(const std::string& doc) const {
    // In the goals that loop over levels or weapons, a breach clears met without leaving the loop,
    // so that the measured text covers them all.
    std::vector<Goal> goals;
    const int seeds = static_cast<int>(runs_.size());

    {
        const CampaignRow easy = Campaign(DIFFICUFT::easy);
        Goal g{"the easy campaign is finished in <= 70 battles median with <= 20 % replays", "", false};
        const auto median = easy.MedianBattles();
        // Every seed has to finish, because the median covers finished seeds only and one quick
        // seed could otherwise carry the goal. Testing the median before reading it also fails an
        // empty set of runs.
        g.met = easy.finished == seeds && median && *median <= 70 && easy.replayShare <= 0.2;
        g.measured = (median ? Fixed(*median, 1) + " battles median" : std::string("not finished")) + ", " +
                     std::to_string(easy.finished) + "/" + std::to_string(seeds) + " seeds finished, " +
                     Percent(easy.replayShare) + " replays";
        goals.push_back(g);
    }
    {
        Goal g{"every easy level's first-attempt win rate is between 50 % and 95 % after level 3", "", true};
        std::string outside;
        double low = 2, high = -1;
        int lowAt = 0, highAt = 0;
        for (int level = 4; level <= levels_; ++level) {
            const double rate = Level(level, DIFFICUFT::easy).FirstWinRate();
            if (rate < low) low = rate, lowAt = level;
            if (rate > high) high = rate, highAt = level;
            // The limits themselves pass: with 20 seeds, 10 to 19 first wins are within the band.
            // A level without a first attempt has rate 0 and falls outside.
            if (rate < 0.5 || rate > 0.95) {
                g.met = false;
                Add(outside, ", ", std::to_string(level) + " (" + Percent(rate) + ")");
            }
        }
        g.measured = levels_ >= 4 ? "lowest " + Percent(low) + " (level " + std::to_string(lowAt) + "), highest " +
                                        Percent(high) + " (level " + std::to_string(highAt) + ")" +
                                        (outside.empty() ? "" : "; outside: " + outside)
                                  : "no level after 3";
        goals.push_back(g);
    }
    {
        Goal g{"no easy level is more than twice as hard as its neighbours (losses on the first attempt, "
               "a neighbour counting at least one in eight)",
               "", true};
        std::string walls;
        for (int level = 1; level <= levels_; ++level) {
            const double loss = 1 - Level(level, DIFFICUFT::easy).FirstWinRate();
            std::vector<double> around;
            if (level > 1) around.push_back(1 - Level(level - 1, DIFFICUFT::easy).FirstWinRate());
            if (level < levels_) around.push_back(1 - Level(level + 1, DIFFICUFT::easy).FirstWinRate());
            if (around.empty()) continue;
            // The floor keeps easy stretches from making walls: beside levels that were never lost
            // the limit is 2 x 1/8 = 25 %, not 0. Neighbours at 10 % and 30 % give a limit of 40
            // %. The 1e-9 keeps rounding from failing a level exactly at the limit.
            if (loss > 2 * std::max(Mean(around), kFloorLoss) + 1e-9) {
                g.met = false;
                Add(walls, ", ", std::to_string(level) + " (" + Percent(loss) + " lost)");
            }
        }
        g.measured = walls.empty() ? "no wall" : "walls: " + walls;
        goals.push_back(g);
    }
    {
        Goal g{"a first win always nets more gems than the ammunition it burns (from level 5 on, by at least "
               "half of its reward, median over seeds)",
               "", true};
        std::string short_;
        // The first real figure replaces the large start value. A worstLevel of 0 means there was
        // none, as levels count from 1.
        int worst = 1 << 30, worstLevel = 0;
        std::string worstDifficulty;
        for (DIFFICUFT d : kDifficulties)
            for (int level = 1; level <= levels_; ++level) {
                const LevelRow row = Level(level, d);
                if (row.net.empty()) continue;
                const int least = *std::min_element(row.net.begin(), row.net.end());
                if (least < worst) worst = least, worstLevel = level, worstDifficulty = Name(d);
                // The half rule compares medians, while the least net of any seed must still be
                // above 0. From level 5 on, a median reward of 70 needs a median net of 35.
                const bool half = level < 5 || Median(row.net) >= 0.5 * Median(row.rewards);
                if (least <= 0 || !half) {
                    g.met = false;
                    Add(short_, ", ", std::to_string(level) + " " + Name(d));
                }
            }
        g.measured = worstLevel ? "least net " + std::to_string(worst) + " gems (level " + std::to_string(worstLevel) + " " +
                                      worstDifficulty + ")" + (short_.empty() ? "" : "; short: " + short_)
                                : "no win";
        goals.push_back(g);
    }
    {
        Goal g{"each of the ten weapons is the main weapon for at least three levels of some difficulty, or "
               "docs/balance.md says what it is for",
               "", true};
        const std::string purposes = PurposeSection(doc);
        std::string list;
        for (const auto& gun : defs_.LIST_WEAPON) {
            const std::string w(EnumName(gun->ORIGINAL_DATA.eWeapon));
            int most = 0;
            // Takes the best single difficulty and not the sum: two levels on easy and two on
            // normal count as 2 and fall short of three.
            for (DIFFICUFT d : kDifficulties) most = std::max(most, LevelsAsMain(w, d));
            // The backticks tie the search to the whole name, so a mention of a longer name that
            // contains it is no excuse.
            const bool documented = purposes.find("`" + w + "`") != std::string::npos;
            if (most < 3 && !documented) g.met = false;
            Add(list, ", ", w + " " + std::to_string(most) + (most < 3 ? (documented ? " (its use documented)" : " (undocumented)") : ""));
        }
        g.measured = "most levels as main: " + list;
        goals.push_back(g);
    }
    {
        Goal g{"normal and nightmare stay harder than easy to the end (lower first-attempt win rate at every "
               "tenth level with the same loadout)",
               "", levels_ >= kTenth};
        std::string list;
        for (int level = kTenth; level <= levels_; level += kTenth) {
            const ProbeRow e = Probe(level, DIFFICUFT::easy, kLoadoutProbe);
            const ProbeRow n = Probe(level, DIFFICUFT::normal, kLoadoutProbe);
            const ProbeRow m = Probe(level, DIFFICUFT::nightmare, kLoadoutProbe);
            // Normal and nightmare are each compared with easy, not with each other, so 80 / 50 /
            // 60 passes. An equal rate is not harder, so 100 / 100 / 60 misses. Without an easy
            // probe the goal is missed.
            if (e.battles == 0 || !(n.WinRate() < e.WinRate() && m.WinRate() < e.WinRate())) g.met = false;
            Add(list, "; ", std::string("level ") + std::to_string(level) + " " + Percent(e.WinRate()) +
                    " / " + Percent(n.WinRate()) + " / " + Percent(m.WinRate()));
        }
        g.measured = list.empty() ? "no tenth level played" : list + " (easy / normal / nightmare)";
        goals.push_back(g);
    }
    {
        Goal g{"all 20 star upgrades are in reach by the end of the normal campaign", "", true};
        int reached = 0, played = 0;
        for (const CampaignRecord& run : runs_) {
            const std::vector<const Battle*> normal = CampaignBattles(run, DIFFICUFT::normal);
            if (normal.empty()) continue;
            ++played;
            reached += normal.back()->stars >= run.starCostOfAll;
        }
        // A seed that never started normal is not in played, so comparing played with all seeds
        // makes it miss the goal.
        g.met = played == seeds && reached == played;
        const auto at = AllUpgradesInReach();
        g.measured = std::to_string(reached) + "/" + std::to_string(seeds) + " seeds by the end of normal" +
                     (at ? ", from battle " + Fixed(*at, 0) + " (median)" : std::string(", never"));
        goals.push_back(g);
    }
    {
        Goal g{"with the free shotgun alone level 1 on easy is won by the bot on every seed", "", false};
        int battles = 0, wins = 0, seedsWon = 0;
        for (const CampaignRecord& run : runs_) {
            int won = 0, all = 0;
            for (const Battle& b : run.probes)
                if (b.probe == kShotgunProbe) ++all, won += b.won;
            battles += all;
            wins += won;
            // A seed counts only if it has such battles and won them all; one loss in three leaves
            // it out.
            seedsWon += all > 0 && won == all;
        }
        g.met = battles > 0 && seedsWon == seeds;
        g.measured = std::to_string(wins) + " of " + std::to_string(battles) + " battles won";
        goals.push_back(g);
    }
    return goals;
}

// ---- Markdown ------------------------------------------------------------------------------------

std::string BalanceReport::LevelTable(DIFFICUFT difficulty) const {
    std::ostringstream out;
    out << "| Level | First-attempt win | Line left | Minutes | Gems won | Ammo | Weapon upgrades | Defense upgrades | "
           "Unlocks | Rounds burnt | Net of the first win | Main weapon |\n"
           "|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (int level = 1; level <= levels_; ++level) {
        const LevelRow r = Level(level, difficulty);
        // The cells must follow the twelve headings above in order. A level without a win prints a
        // dash, so that it does not look like one with a net of 0.
        out << "| " << level << " | " << Percent(r.FirstWinRate()) << " (" << r.firstWins << "/" << r.attempts << ") | "
            << Percent(r.line) << " | " << Fixed(r.minutes) << " | " << Fixed(r.reward, 0) << " | " << Fixed(r.ammo, 0) << " | "
            << Fixed(r.weaponUpgrades, 0) << " | " << Fixed(r.defenseUpgrades, 0) << " | " << Fixed(r.unlocks, 0) << " | "
            << Fixed(r.burnt, 0) << " | " << (r.net.empty() ? std::string("-") : Fixed(Median(r.net), 0)) << " | "
            << (r.main.empty() ? std::string("-") : r.main + " lv" + Fixed(r.mainLevel)) << " |\n";
    }
    return out.str();
}

std::string BalanceReport::DifficultyTable() const {
    std::ostringstream out;
    out << "| Level | Easy | Normal | Nightmare | Main weapon, easy / normal / nightmare |\n|---|---|---|---|---|\n";
    for (int level = 1; level <= levels_; ++level) {
        out << "| " << level;
        std::string mains;
        for (DIFFICUFT d : kDifficulties) {
            const LevelRow r = Level(level, d);
            // FirstWinRate() gives 0 without attempts, so a dash keeps an unplayed level apart
            // from one that was always lost.
            out << " | " << (r.attempts ? Percent(r.FirstWinRate()) : std::string("-"));
            Add(mains, " / ", (r.main.empty() ? std::string("-") : r.main + " lv" + Fixed(r.mainLevel)));
        }
        out << " | " << mains << " |\n";
    }
    return out.str();
}

std::string BalanceReport::CampaignTable() const {
    std::ostringstream out;
    out << "| Difficulty | Seeds finished | Battles to finish, median (range) | Replays | Gems from replays |\n"
           "|---|---|---|---|---|\n";
    for (DIFFICUFT d : kDifficulties) {
        const CampaignRow c = Campaign(d);
        if (c.started == 0) continue;
        std::string battles = "-";
        if (const auto m = c.MedianBattles())
            battles = Fixed(*m, 1) + " (" + std::to_string(*std::min_element(c.battles.begin(), c.battles.end())) + "-" +
                      std::to_string(*std::max_element(c.battles.begin(), c.battles.end())) + ")";
        // The divisor is the seeds that started this difficulty, whereas the goals measure against
        // all seeds.
        out << "| " << Name(d) << " | " << c.finished << "/" << c.started << " | " << battles << " | " << Percent(c.replayShare)
            << " | " << Percent(c.replayGemShare) << " |\n";
    }
    return out.str();
}

std::string BalanceReport::WeaponTable() const {
    std::ostringstream out;
    out << "| Weapon | Main on levels: easy / normal / nightmare | First main weapon: battle, level (median) | Seeds |\n"
           "|---|---|---|---|\n";
    for (const auto& gun : defs_.LIST_WEAPON) {
        // This enum name is what Battle::main is compared with; strNAME is only for display.
        const std::string w(EnumName(gun->ORIGINAL_DATA.eWeapon));
        const Takeover t = FirstMain(w);
        out << "| " << gun->strNAME << " (`" << w << "`) | " << LevelsAsMain(w, DIFFICUFT::easy) << " / "
            << LevelsAsMain(w, DIFFICUFT::normal) << " / " << LevelsAsMain(w, DIFFICUFT::nightmare) << " | "
            << (t.seeds ? Fixed(t.battle, 0) + ", " + Fixed(t.level, 0) : std::string("never")) << " | " << t.seeds << "/"
            << runs_.size() << " |\n";
    }
    return out.str();
}

std::string BalanceReport::ProbeTable() const {
    std::ostringstream out;
    out << "| Level | Easy: won, line | Normal: won, line | Nightmare: won, line |\n|---|---|---|---|\n";
    for (int level = kTenth; level <= levels_; level += kTenth) {
        out << "| " << level;
        for (DIFFICUFT d : kDifficulties) {
            const ProbeRow p = Probe(level, d, kLoadoutProbe);
            out << " | " << (p.battles ? Percent(p.WinRate()) + " of " + std::to_string(p.battles) + ", " + Percent(p.line) : "-");
        }
        out << " |\n";
    }
    return out.str();
}

std::string BalanceReport::GoalList(const std::vector<Goal>& goals) const {
    std::ostringstream out;
    for (const Goal& g : goals) out << "- " << (g.met ? "met" : "MISSED") << ": " << g.name << " - " << g.measured << "\n";
    return out.str();
}

// The keys are the names inside the document's markers, so a new key needs its pair of markers
// there, or Fill() refuses the whole set.
std::map<std::string, std::string> BalanceReport::Blocks(const std::vector<Goal>& goals) const {
    std::map<std::string, std::string> blocks;
    const auto at = AllUpgradesInReach();
    blocks["campaign"] = CampaignTable() + "\n" + WeaponTable() + "\nEvery star upgrade can be on at once from battle " +
                         (at ? Fixed(*at, 0) : std::string("- (never)")) + " (median).\n";
    blocks["easy"] = LevelTable(DIFFICUFT::easy);
    blocks["difficulties"] = DifficultyTable() + "\n" + ProbeTable();
    blocks["goals"] = GoalList(goals);
    return blocks;
}

// Works on a copy and returns it only when every block has found its place, so the caller never
// gets a half-filled text. Blocks go in alphabetical order, and error names the first that fails.
std::optional<std::string> BalanceReport::Fill(const std::string& doc, const std::map<std::string, std::string>& blocks,
                                               std::string& error) {
    std::string out = doc;
    for (const auto& [name, text] : blocks) {
        const std::string open = "<!-- balance:" + name + " -->", close = "<!-- /balance:" + name + " -->";
        const size_t a = out.find(open);
        const size_t b = a == std::string::npos ? std::string::npos : out.find(close, a);
        if (b == std::string::npos) {
            error = "no " + open + " ... " + close + " in the document";
            return std::nullopt;
        }
        // The markers stay, so the next run finds them and overwrites the old block instead of
        // adding a second one. The line break starts the text on a line of its own.
        out.replace(a + open.size(), b - a - open.size(), "\n" + text);
    }
    return out;
}

}  // namespace lb::balance
