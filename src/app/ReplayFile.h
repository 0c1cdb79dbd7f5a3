#pragma once
// A recorded battle as plain text: what is needed to play it again exactly (seed, level,
// difficulty, window size, the loadout) and every pointer and key event with the battle frame
// it reached the game in. The format is described in the README ("Recorded battles").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/TheEnumManager.h"
#include "platform/Input.h"
#include "platform/Math.h"

namespace lb {

class ThePlayerData;

class ReplayFile {
public:
    static constexpr const char* kHeader = "last-barricade replay 1";

    struct Event {
        enum class Kind { down, move, up, key };
        int frame = 0;  // 0 = the battle scene's first frame
        Kind kind = Kind::down;
        Vec2 pos{};     // window pixels, top-left origin (pointer events)
        int finger = 0; // pointer events: 0 the primary pointer, 1 a second finger
        Key key = Key::Unknown;
    };
    struct WeaponEntry {
        WEAPON eWeapon = WEAPON::colt_python;
        ITEM_LEVEL eLevel = ITEM_LEVEL::level_1;
        int iAmmo = 0;
    };
    struct DefenseEntry {
        DEFENSE eDefense = DEFENSE::home;
        ITEM_LEVEL eLevel = ITEM_LEVEL::level_1;
    };

    uint64_t seed = 0;
    int level = 1;
    DIFFICUFT difficulty = DIFFICUFT::easy;
    int screenWidth = 1280, screenHeight = 720;
    std::vector<WeaponEntry> weapons;   // the equipped weapons, in loadout order
    std::vector<DefenseEntry> defenses; // the equipped defenses
    std::vector<std::pair<SUPPORT, int>> supports;
    std::vector<KIND_OF_UPGRADE> upgrades;  // the bought ones
    std::vector<Event> events;          // in frame order
    int endFrame = -1;                  // last frame of the recording; -1: not closed

    // Takes the loadout from the record.
    void TakeLoadout(const ThePlayerData& _record, const std::vector<WEAPON>& _equippedOrder);
    // Puts the loadout into the record (equipped flags, levels, ammunition, counts, upgrades).
    void ApplyLoadout(ThePlayerData& _record) const;

    std::string HeaderText() const;          // everything before the events
    static std::string EventLine(const Event& _event);
    // Parses a whole file; on failure returns none with `error` set ("line 7: ...").
    static std::optional<ReplayFile> Parse(const std::string& _text, std::string& error);

    static const char* KeyName(Key _key);
    static std::optional<Key> KeyFromName(const std::string& _name);
};

}  // namespace lb
