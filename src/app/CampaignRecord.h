#pragma once
// What one simulated campaign leaves behind: every battle with its gems, rounds and loadout,
// the star upgrades switched on, and where it got stuck if it did. Written as JSON for the
// balance report, which reads the records of several seeds together.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/TheEnumManager.h"

namespace lb {

class CampaignRecord {
public:
    // first: the first battle of a level on a difficulty; retry: a later one before it is won;
    // replay: a level already won, played for its gems; probe: a measurement outside the
    // campaign (its gems and stars are taken back).
    enum class Kind { first, retry, replay, probe };

    // An equipped weapon or defense: its member name and level, 1 to 7.
    struct Item {
        std::string name;
        int level = 1;
        bool operator==(const Item&) const = default;
    };

    struct Battle {
        int index = 0;  // 1-based battle of the campaign; probes carry the index they came before
        int level = 1;  // 1-based
        DIFFICUFT difficulty = DIFFICUFT::easy;
        Kind kind = Kind::first;
        std::string probe;  // for a probe, what it measures
        bool won = false;
        float line = 0;  // share of the line left when it was decided
        int frames = 0;  // battle frames at 1/60 s
        int killed = 0;
        int gemsBefore = 0;  // leaving level selection
        int gemsAfter = 0;   // back in level selection (probes: before they are taken back)
        int reward = 0;      // victory gems received
        std::map<std::string, int> spent;  // armory spending before the battle, by kind
        std::map<std::string, int> rounds;  // rounds fired, by weapon
        std::map<std::string, int> burnt;   // what those rounds cost in the armory, by weapon
        std::vector<Item> loadout;          // equipped weapons, in their order
        std::vector<Item> defenses;         // equipped defenses
        std::string main;                   // the weapon that fired the most damage
        int mainLevel = 0;
        int stars = 0;        // total stars afterwards
        int starsInUse = 0;   // of active star upgrades afterwards

        float minutes() const { return static_cast<float>(frames) / 3600.0f; }
        int burntGems() const;
        int spentGems() const;
    };

    uint64_t seed = 0;
    std::vector<Battle> battles;   // the campaign, in order
    std::vector<Battle> probes;    // measurements, in the order they were made
    std::map<std::string, int> checkIn;  // gems and items taken from the daily check-in
    std::vector<std::pair<int, KIND_OF_UPGRADE>> upgrades;  // battle after which each was switched on
    int starCostOfAll = 0;         // stars needed to have every star upgrade on at once
    std::optional<std::string> stuck;  // where and why the campaign stopped early

    std::string ToJson() const;
    // The record written by ToJson; nullopt with `error` set when the text is not one.
    static std::optional<CampaignRecord> FromJson(const std::string& _text, std::string& _error);

    static const char* KindName(Kind _kind);
};

}  // namespace lb
