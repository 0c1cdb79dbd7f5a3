#pragma once
// Loads and checks every definition file of a data folder (assets/data or --content-dir).
// Any fault stops the load with one line naming the file, the field and the problem; the
// loader never throws and never crashes on what a file holds.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "progress/Definitions.h"

namespace lb {

class ContentLoader {
public:
    // Exit code of a start-up stopped by bad content.
    static constexpr int kExitCode = 3;
    // The largest definition file read (the largest shipped one is a few kilobytes).
    static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

    struct Result {
        std::shared_ptr<Definitions> definitions;  // null when the load failed
        std::string error;                         // "<file>: <field path>: <problem>"
        bool ok() const { return definitions != nullptr; }
    };

    // File names inside the data folder.
    static constexpr const char* kGameFile = "game.json";
    static constexpr const char* kPriceFile = "price_unit_config.json";
    static constexpr const char* kZombieFile = "zombies.json";
    static constexpr const char* kGunFile = "guns.json";
    static constexpr const char* kDefenseFile = "defenses.json";
    static constexpr const char* kSupportFile = "supports.json";
    static constexpr const char* kUpgradeFile = "upgrades.json";
    static constexpr const char* kRewardFile = "rewards.json";
    static constexpr const char* kShopFile = "shop.json";
    static constexpr const char* kInfoGameFile = "infogame.json";
    static constexpr const char* kLevelFolder = "levels";  // Level_<n>.json and Level_default.json

    static Result Load(const std::filesystem::path& dir);
    // "levels/Level_3.json" for the stem "Level_3".
    static std::string LevelFile(const std::string& stem);
};

}  // namespace lb
