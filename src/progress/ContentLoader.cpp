/*
 * Turns a data folder into one Definitions object, or into a single error line. Each file is read
 * under a size limit, parsed with a check for repeated keys, and handed to AssetReader through a
 * ContentNode that knows its file and path. Faults travel as ContentError exceptions, so the first
 * one ends the load, and Load turns it into the result. The order matters: the game config gives
 * the number of levels and the zombie list is what levels are checked against, so both are filled
 * before the levels are read.
 */
#include "progress/ContentLoader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/Files.h"
#include "progress/AssetReader.h"
#include "progress/ContentError.h"
#include "progress/ContentObject.h"
#include "progress/ContentRules.h"

namespace lb {

namespace fs = std::filesystem;

namespace {

// Where the parser is in the document, so that a key given twice can be named by its path.
class KeyPath {
public:
    // Every event of the parse; throws when an object repeats a key.
    bool Event(nlohmann::json::parse_event_t event, const nlohmann::json& parsed, const std::string& file) {
        using E = nlohmann::json::parse_event_t;
        // Counts an element of the innermost list as it begins. This runs before the switch pushes
        // a frame, so an object or list that is itself an element is counted in its parent and not
        // in itself. Closing events begin nothing and are left out.
        if (event != E::key && event != E::object_end && event != E::array_end && !frames_.empty() &&
            !frames_.back().object)
            frames_.back().index++;
        switch (event) {
            case E::object_start: frames_.emplace_back().object = true; break;
            case E::array_start: frames_.emplace_back().object = false; break;
            case E::object_end:
            case E::array_end: frames_.pop_back(); break;
            case E::key: {
                Frame& f = frames_.back();
                f.key = parsed.get<std::string>();
                // insert reports false when the key is already in this object's set. Each object
                // has its own frame and set, so the same key in sibling or nested objects is fine.
                if (!f.keys.insert(f.key).second)
                    throw ContentError(file, Path(), "is given twice in one object; give each field once");
                break;
            }
            case E::value: break;
        }
        // True tells the parser to keep what it just read; false would drop it from the document.
        return true;
    }

private:
    struct Frame {
        bool object = true;
        std::set<std::string> keys;
        std::string key;
        std::size_t index = 0;  // elements begun so far, in a list
    };
    // Joins the open frames from the outside in. With key "a" holding a list whose second element
    // has key "b", index is 2 by then, so the path is "a[1].b". A list frame below another frame
    // has begun at least one element, so index - 1 does not wrap below zero.
    std::string Path() const {
        std::string p;
        for (const Frame& f : frames_) {
            if (f.object)
                p += (p.empty() ? "" : ".") + ContentNode::Clip(f.key);
            else
                p += "[" + std::to_string(f.index - 1) + "]";
        }
        return p;
    }
    std::vector<Frame> frames_;
};

nlohmann::json ReadJsonFile(const fs::path& dir, const std::string& name) {
    // Reads at most kMaxFileBytes. The statuses without a case of their own reach the default,
    // where read.problem has to continue the sentence "it ...".
    const Files::ReadResult read = Files::Read((dir / name).string(), ContentLoader::kMaxFileBytes);
    switch (read.status) {
        case Files::ReadResult::Status::ok: break;
        case Files::ReadResult::Status::missing: throw ContentError(name, "", "file is missing");
        case Files::ReadResult::Status::notAFile: throw ContentError(name, "", "is not a regular file");
        default: throw ContentError(name, "", "cannot be read: it " + read.problem);
    }
    // A fresh tracker for each file; the callback holds it by reference for the length of the
    // parse.
    KeyPath keys;
    try {
        // A ContentError thrown by the callback is not a parse_error, so it passes the handler
        // below with its own field path intact.
        return nlohmann::json::parse(read.bytes, [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
            return keys.Event(event, parsed, name);
        });
    } catch (const nlohmann::json::parse_error& e) {
        // Drop the library's "[json.exception.parse_error.101] " tag; keep line and column, and
        // no more of what it last read than a line can take.
        std::string what = e.what();
        if (const auto close = what.find("] "); what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
            what.erase(0, close + 2);
        // "last read: " is 11 characters long, so the label stays and only the text after it is
        // clipped.
        if (const auto last = what.find("last read: "); last != std::string::npos)
            what = what.substr(0, last + 11) + ContentNode::Clip(what.substr(last + 11));
        throw ContentError(name, "", "not valid JSON: " + what);
    }
}

// A file holding a list of definitions, one per member of E, each found by the member named
// at `keyOf` of its entry. Entries are labelled by their member name in messages. Members for
// which `required` answers true must be present; `allowed` answers why a member may not appear
// (empty: it may).
template <class T, class E>
std::vector<std::shared_ptr<T>> ReadKeyedList(const fs::path& dir, const std::string& file,
                                              ContentNode (*keyOf)(const ContentNode&),
                                              T (*read)(const ContentNode&), bool (*required)(E),
                                              std::string (*refuse)(E)) {
    // The document has to outlive root and every node made from it, since a ContentNode keeps a
    // pointer to its JSON value and not a copy. What is returned holds only the objects built by
    // read.
    const nlohmann::json doc = ReadJsonFile(dir, file);
    const ContentNode root(doc, file, "");
    const std::size_t n = root.Elements();
    std::map<E, std::size_t> seen;
    std::vector<std::shared_ptr<T>> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const ContentNode element = root.At(i);
        const ContentNode keyNode = keyOf(element);
        // The key is read before the rest of the entry, because the entry's label in later
        // messages comes from it. A fault in the key itself is therefore still reported by list
        // index.
        const E key = keyNode.Enum<E>();
        const std::string name(EnumName(key));
        if (const auto it = seen.find(key); it != seen.end())
            keyNode.Fail(name + " is listed twice (first at [" + std::to_string(it->second) + "])");
        if (const std::string why = refuse(key); !why.empty()) keyNode.Fail(why);
        // Remembers the index as well as the key, so that a duplicate can point to the first
        // entry.
        seen.emplace(key, i);
        out.push_back(std::make_shared<T>(read(element.Labelled(name))));
    }
    // Runs only after the whole list is read, so a bad entry is reported before a missing one.
    // Among missing members, the first in EnumValues order is named.
    for (const E e : EnumValues<E>())
        if (required(e) && !seen.contains(e))
            root.Fail("no entry for " + std::string(kEnumTypeName<E>) + " member " + std::string(EnumName(e)));
    return out;
}

// All, None and Never are ready answers for ReadKeyedList: every member required, no member
// required, and no member refused.
template <class E>
bool All(E) { return true; }
template <class E>
bool None(E) { return false; }
template <class E>
std::string Never(E) { return {}; }

// Returns the node of the key field and not its value, so that ReadKeyedList can fail with that
// field's path.
ContentNode TopKey(const ContentNode& element, const char* field) {
    ContentObject o(element);
    return o[field];
}

// Same as TopKey for entries that keep their key one level down, inside ORIGINAL_DATA.
ContentNode StartKey(const ContentNode& element, const char* field) {
    ContentObject o(element);
    ContentObject start(o["ORIGINAL_DATA"]);
    return start[field];
}

// A non-empty answer is the refusal text; an empty one lets the entry in.
std::string RefuseNonPack(KIND_OF_IAP k) {
    return k == KIND_OF_IAP::watch_ad_to_free_gem ? "watch_ad_to_free_gem is the advert's free gems, not a gem pack"
                                                  : std::string();
}

// Has to stay the opposite of RefuseNonPack. A member that is both required and refused could
// never load, whether the file listed it or not.
bool IsPack(KIND_OF_IAP k) { return k != KIND_OF_IAP::watch_ad_to_free_gem; }


// Level_<n> for n >= 1 (no sign, no leading zero), or none.
std::optional<int> LevelNumber(const std::string& stem) {
    static constexpr std::string_view kPrefix = "Level_";
    if (stem.rfind(kPrefix, 0) != 0) return std::nullopt;
    const std::string digits = stem.substr(kPrefix.size());
    // At most four digits keeps std::stoi far from overflow. "12" is accepted, while "0", "007"
    // and "12345" are not level numbers.
    if (digits.empty() || digits.size() > 4 || digits[0] == '0') return std::nullopt;
    for (const char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoi(digits);
}

// Reads the fields first, then checks them against the other definitions. The root node goes to
// the second step too, so its faults can name this file.
std::shared_ptr<LevelData> ReadLevel(const fs::path& dir, const std::string& stem, const Definitions& defs) {
    const std::string file = ContentLoader::LevelFile(stem);
    const nlohmann::json doc = ReadJsonFile(dir, file);
    const ContentNode root(doc, file, "");
    auto level = std::make_shared<LevelData>(AssetReader::ReadLevelData(root));
    ContentRules::CheckLevel(*level, root, defs, ContentLoader::kZombieFile);
    return level;
}

// Needs GAME_CONFIG and the zombie list in defs already: the first is dereferenced at once, the
// second belongs to what each level is checked with.
void ReadLevels(const fs::path& dir, Definitions& defs) {
    const int total = defs.GAME_CONFIG->TOTAL_LEVEL_IN_GAME;
    // Any other level file would be silently ignored; say so instead. Sorted, so the same
    // folder always gives the same answer.
    std::vector<std::pair<int, std::string>> others;
    std::error_code ec;
    // The error_code overloads keep a missing or unreadable folder from throwing here. The loop
    // then just ends, and the fault comes from reading the level files below.
    for (fs::directory_iterator it(dir / ContentLoader::kLevelFolder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        const std::string stem = it->path().stem().string();
        if (stem == "Level_default") continue;
        // With a total of 10, Level_3 passes, Level_12 is kept as 12 and Level_x as -1. Real
        // numbers start at 1, so -1 marks a badly named file and sorts ahead of those beyond the
        // total.
        const std::optional<int> number = LevelNumber(stem);
        if (number && *number <= total) continue;
        others.emplace_back(number.value_or(-1), it->path().filename().string());
    }
    std::sort(others.begin(), others.end());
    if (!others.empty()) {
        const auto& [number, name] = others.front();
        const std::string file = std::string(ContentLoader::kLevelFolder) + "/" + name;
        if (number < 0) throw ContentError(file, "", "a level file is named Level_<number>.json or Level_default.json");
        throw ContentError(file, "", "level " + std::to_string(number) + " is beyond TOTAL_LEVEL_IN_GAME " +
                                         std::to_string(total) + " of " + ContentLoader::kGameFile);
    }
    // Every number from 1 to total needs its file; a gap stops the load at the first missing one.
    // The default level is required as well.
    for (int n = 1; n <= total; ++n) defs.LIST_LEVEL[n] = ReadLevel(dir, "Level_" + std::to_string(n), defs);
    defs.LEVEL_DEFAULT = ReadLevel(dir, "Level_default", defs);
}

// Fills the definitions step by step. A throw anywhere drops the half-filled object, so a caller
// gets a complete set or none.
std::shared_ptr<Definitions> LoadAll(const fs::path& dir) {
    auto defs = std::make_shared<Definitions>();
    {
        // The block ends the parsed document's life as soon as the config has been built from it.
        const nlohmann::json doc = ReadJsonFile(dir, ContentLoader::kGameFile);
        defs->GAME_CONFIG = std::make_shared<GameConfig>(AssetReader::ReadGameConfig(ContentNode(doc, ContentLoader::kGameFile, "")));
    }
    {
        const nlohmann::json doc = ReadJsonFile(dir, ContentLoader::kPriceFile);
        defs->PRICE_CONFIG = std::make_shared<PriceUnitConfig>(
            AssetReader::ReadPriceUnitConfig(ContentNode(doc, ContentLoader::kPriceFile, "")));
    }
    // A mod may leave kinds out; the levels are then checked against what is there.
    defs->LIST_ZOMBIE_IN_GAME = ReadKeyedList<ZombieData, ZOMBIE>(
        dir, ContentLoader::kZombieFile, [](const ContentNode& e) { return TopKey(e, "eZombie"); },
        &AssetReader::ReadZombieData, &None<ZOMBIE>, &Never<ZOMBIE>);
    // Must stay after the game config and the zombies, which ReadLevels takes from defs.
    ReadLevels(dir, *defs);
    defs->LIST_WEAPON = ReadKeyedList<GunData, WEAPON>(
        dir, ContentLoader::kGunFile, [](const ContentNode& e) { return StartKey(e, "eWeapon"); },
        &AssetReader::ReadGunData, &All<WEAPON>, &Never<WEAPON>);
    ContentRules::CheckWeapons(*defs, ContentLoader::kGunFile);
    defs->LIST_DEFENSE = ReadKeyedList<DefenseData, DEFENSE>(
        dir, ContentLoader::kDefenseFile, [](const ContentNode& e) { return StartKey(e, "eDefense"); },
        &AssetReader::ReadDefenseData, &All<DEFENSE>, &Never<DEFENSE>);
    ContentRules::CheckDefenses(*defs, ContentLoader::kDefenseFile);
    defs->LIST_SUPPORT = ReadKeyedList<SupportData, SUPPORT>(
        dir, ContentLoader::kSupportFile, [](const ContentNode& e) { return StartKey(e, "_support"); },
        &AssetReader::ReadSupportData, &All<SUPPORT>, &Never<SUPPORT>);
    defs->LIST_UPGRADE_IN_GAME = ReadKeyedList<UpgradeData, KIND_OF_UPGRADE>(
        dir, ContentLoader::kUpgradeFile, [](const ContentNode& e) { return StartKey(e, "eUpgrade"); },
        &AssetReader::ReadUpgradeData, &All<KIND_OF_UPGRADE>, &Never<KIND_OF_UPGRADE>);
    defs->LIST_REWARD = ReadKeyedList<RewardData, REWARD>(
        dir, ContentLoader::kRewardFile, [](const ContentNode& e) { return TopKey(e, "eReward"); },
        &AssetReader::ReadRewardData, &All<REWARD>, &Never<REWARD>);
    // The one list with a forbidden member: IsPack requires all the others and RefuseNonPack gives
    // the reason for turning that one away.
    defs->LIST_IAP_CONFIG_FILE = ReadKeyedList<ShopData, KIND_OF_IAP>(
        dir, ContentLoader::kShopFile, [](const ContentNode& e) { return TopKey(e, "eKindOfIap"); },
        &AssetReader::ReadShopData, &IsPack, &RefuseNonPack);
    defs->LIST_INFO_GAME = ReadKeyedList<InfoGame, PLATFROM>(
        dir, ContentLoader::kInfoGameFile, [](const ContentNode& e) { return TopKey(e, "ePlatform"); },
        &AssetReader::ReadInfoGame, &All<PLATFROM>, &Never<PLATFROM>);
    return defs;
}

}  // namespace

std::string ContentLoader::LevelFile(const std::string& stem) { return std::string(kLevelFolder) + "/" + stem + ".json"; }

// The boundary where exceptions become a Result. On success the error is empty; on failure the
// definitions are null, which is what ok() tests.
ContentLoader::Result ContentLoader::Load(const fs::path& dir) {
    try {
        std::error_code ec;
        // The error_code overload answers false for a path that cannot be examined, so that case
        // gets the same message as a plain file.
        if (!fs::is_directory(dir, ec)) return {nullptr, ContentError::Line(dir.string(), "", "is not a folder")};
        return {LoadAll(dir), {}};
    } catch (const ContentError& e) {
        // This handler has to come before the std::exception one, since ContentError derives from
        // it. what() is already the finished line.
        return {nullptr, e.what()};
    } catch (const std::exception& e) {
        // Not expected from any file content; reported the same way so start-up still ends cleanly.
        return {nullptr, ContentError::Line(dir.string(), "", std::string("cannot be loaded: ") + e.what())};
    }
}

}  // namespace lb
