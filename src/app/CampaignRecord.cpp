/*
 * Converts a campaign record to JSON text and back, and adds up the gem totals of a battle.
 * BattleJson and BattleFrom mirror each other key by key, so a new field has to go into both. Enum
 * values are stored by name, and the reading helpers throw on a missing key, a wrong type or an
 * unknown name. FromJson is the one place that catches this and turns it into an error text.
 */
#include "app/CampaignRecord.h"

#include <nlohmann/json.hpp>

namespace lb {

namespace {

using nlohmann::json;

// The kinds BattleFrom can recognise. A kind added to the enum but not here would be written and
// then refused on reading.
constexpr CampaignRecord::Kind kKinds[] = {CampaignRecord::Kind::first, CampaignRecord::Kind::retry,
                                           CampaignRecord::Kind::replay, CampaignRecord::Kind::probe};

// Fails in two ways, both by exception: a missing key or non-string value throws from the JSON
// library, and a name outside the enum throws here with key and name in the message.
template <class E>
E ParseEnum(const json& j, const char* key) {
    const std::string name = j.at(key).get<std::string>();
    const auto value = EnumParse<E>(name);
    if (!value) throw std::runtime_error(std::string(key) + ": '" + name + "' is not a member");
    return *value;
}

json ItemsJson(const std::vector<CampaignRecord::Item>& list) {
    // Starts as an array because a default json value is null: an empty list must be written as []
    // and not as null.
    json out = json::array();
    for (const auto& i : list) out.push_back({{"name", i.name}, {"level", i.level}});
    return out;
}

std::vector<CampaignRecord::Item> ItemsFrom(const json& j) {
    std::vector<CampaignRecord::Item> out;
    for (const json& i : j) out.push_back({i.at("name").get<std::string>(), i.at("level").get<int>()});
    return out;
}

json BattleJson(const CampaignRecord::Battle& b) {
    json j = {{"index", b.index},
              {"level", b.level},
              {"difficulty", std::string(EnumName(b.difficulty))},
              {"kind", CampaignRecord::KindName(b.kind)},
              {"won", b.won},
              {"line", b.line},
              {"frames", b.frames},
              {"killed", b.killed},
              {"gems_before", b.gemsBefore},
              {"gems_after", b.gemsAfter},
              {"reward", b.reward},
              {"spent", b.spent},
              {"rounds", b.rounds},
              {"burnt", b.burnt},
              {"loadout", ItemsJson(b.loadout)},
              {"defenses", ItemsJson(b.defenses)},
              {"main", b.main},
              {"main_level", b.mainLevel},
              {"stars", b.stars},
              {"stars_in_use", b.starsInUse}};
    // Written only for battles that have one, which is why BattleFrom reads this key with a
    // default while the others are required.
    if (!b.probe.empty()) j["probe"] = b.probe;
    return j;
}

CampaignRecord::Battle BattleFrom(const json& j) {
    CampaignRecord::Battle b;
    b.index = j.at("index").get<int>();
    b.level = j.at("level").get<int>();
    b.difficulty = ParseEnum<DIFFICUFT>(j, "difficulty");
    const std::string kind = j.at("kind").get<std::string>();
    bool known = false;
    // Compares with KindName, so reading and writing share one spelling of each kind.
    for (CampaignRecord::Kind k : kKinds)
        if (kind == CampaignRecord::KindName(k)) {
            b.kind = k;
            known = true;
        }
    if (!known) throw std::runtime_error("kind: '" + kind + "' is not a battle kind");
    b.probe = j.value("probe", std::string());
    b.won = j.at("won").get<bool>();
    b.line = j.at("line").get<float>();
    b.frames = j.at("frames").get<int>();
    b.killed = j.at("killed").get<int>();
    b.gemsBefore = j.at("gems_before").get<int>();
    b.gemsAfter = j.at("gems_after").get<int>();
    b.reward = j.at("reward").get<int>();
    b.spent = j.at("spent").get<std::map<std::string, int>>();
    b.rounds = j.at("rounds").get<std::map<std::string, int>>();
    b.burnt = j.at("burnt").get<std::map<std::string, int>>();
    b.loadout = ItemsFrom(j.at("loadout"));
    b.defenses = ItemsFrom(j.at("defenses"));
    b.main = j.at("main").get<std::string>();
    b.mainLevel = j.at("main_level").get<int>();
    b.stars = j.at("stars").get<int>();
    b.starsInUse = j.at("stars_in_use").get<int>();
    return b;
}

// An empty map gives 0; entries of 30 and 12 give 42.
int Sum(const std::map<std::string, int>& m) {
    int total = 0;
    for (const auto& [k, v] : m) total += v;
    return total;
}

}  // namespace

int CampaignRecord::Battle::burntGems() const { return Sum(burnt); }

int CampaignRecord::Battle::spentGems() const { return Sum(spent); }

// These words are part of the file format: changing one makes records already written unreadable.
// The empty string is reached only by a value outside the enum.
const char* CampaignRecord::KindName(Kind kind) {
    switch (kind) {
        case Kind::first: return "first";
        case Kind::retry: return "retry";
        case Kind::replay: return "replay";
        case Kind::probe: return "probe";
    }
    return "";
}

std::string CampaignRecord::ToJson() const {
    json j;
    j["seed"] = seed;
    // Set even when no battle follows, so that a campaign stuck at once still has the array
    // FromJson requires.
    j["battles"] = json::array();
    for (const Battle& b : battles) j["battles"].push_back(BattleJson(b));
    j["probes"] = json::array();
    for (const Battle& b : probes) j["probes"].push_back(BattleJson(b));
    j["check_in"] = checkIn;
    j["upgrades"] = json::array();
    for (const auto& [battle, upgrade] : upgrades)
        j["upgrades"].push_back({{"after_battle", battle}, {"upgrade", std::string(EnumName(upgrade))}});
    j["star_cost_of_all"] = starCostOfAll;
    // The key is written in either case, null meaning that the campaign was not cut short;
    // FromJson relies on its presence.
    j["stuck"] = stuck ? json(*stuck) : json(nullptr);
    return j.dump(1) + "\n";
}

// The record is built in a local and returned only when complete, so a half-read one never reaches
// the caller. On success `error` is left as it was.
std::optional<CampaignRecord> CampaignRecord::FromJson(const std::string& text, std::string& error) {
    try {
        const json j = json::parse(text);
        CampaignRecord r;
        r.seed = j.at("seed").get<uint64_t>();
        for (const json& b : j.at("battles")) r.battles.push_back(BattleFrom(b));
        for (const json& b : j.at("probes")) r.probes.push_back(BattleFrom(b));
        r.checkIn = j.at("check_in").get<std::map<std::string, int>>();
        for (const json& u : j.at("upgrades"))
            r.upgrades.emplace_back(u.at("after_battle").get<int>(), ParseEnum<KIND_OF_UPGRADE>(u, "upgrade"));
        r.starCostOfAll = j.at("star_cost_of_all").get<int>();
        if (!j.at("stuck").is_null()) r.stuck = j.at("stuck").get<std::string>();
        return r;
    } catch (const std::exception& e) {
        // Covers the JSON library's own exceptions and the runtime_errors thrown above, since both
        // derive from std::exception.
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace lb
