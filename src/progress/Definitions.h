#pragma once
// Every definition asset of the game, as read and checked by the content loader. Owns them;
// RegisterAll() publishes them to the resource registry under their resource paths, so the
// game finds them by path as it finds any other resource.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "progress/DefenseData.h"
#include "progress/GameConfig.h"
#include "progress/GunData.h"
#include "progress/InfoGame.h"
#include "progress/LevelData.h"
#include "progress/PriceUnitConfig.h"
#include "progress/RewardData.h"
#include "progress/ShopData.h"
#include "progress/SupportData.h"
#include "progress/UpgradeData.h"
#include "progress/ZombieData.h"

namespace lb {

class Definitions {
public:
    std::shared_ptr<GameConfig> GAME_CONFIG;
    std::shared_ptr<PriceUnitConfig> PRICE_CONFIG;
    std::vector<std::shared_ptr<ZombieData>> LIST_ZOMBIE_IN_GAME;     // zombies.json order
    std::map<int, std::shared_ptr<LevelData>> LIST_LEVEL;             // by level number, from 1
    std::shared_ptr<LevelData> LEVEL_DEFAULT;
    std::vector<std::shared_ptr<GunData>> LIST_WEAPON;                // authored order, default first
    std::vector<std::shared_ptr<DefenseData>> LIST_DEFENSE;           // registry order of the line
    std::vector<std::shared_ptr<SupportData>> LIST_SUPPORT;
    std::vector<std::shared_ptr<UpgradeData>> LIST_UPGRADE_IN_GAME;
    std::vector<std::shared_ptr<RewardData>> LIST_REWARD;
    std::vector<std::shared_ptr<ShopData>> LIST_IAP_CONFIG_FILE;
    std::vector<std::shared_ptr<InfoGame>> LIST_INFO_GAME;

    // Lookups by key: the first definition with it, or none.
    ZombieData* GetZombie(ZOMBIE _zombie) const;
    GunData* GetWeapon(WEAPON _weapon) const;
    DefenseData* GetDefense(DEFENSE _defense) const;
    SupportData* GetSupport(SUPPORT _support) const;
    UpgradeData* GetUpgrade(KIND_OF_UPGRADE _upgrade) const;
    RewardData* GetReward(REWARD _reward) const;
    ShopData* GetIAPConfigFile(KIND_OF_IAP _product) const;
    InfoGame* GetInfoGame(PLATFROM _platform) const;
    // The definition of a level number (1-based), or the default level when it has none.
    LevelData* GetLevel(int _level) const;

    // "Levels/Configs/Level_<n>".
    static std::string LevelPath(int _level);
    static constexpr const char* kDefaultLevelPath = "Levels/Configs/Level_default";

    // Publishes everything to lb::Resources: levels under LevelPath and kDefaultLevelPath,
    // "Zombies/<member>", "Guns/<member>", "Defenses/<member>", "Supports/<member>",
    // "Upgrades/<member>", "Rewards/<member>", "Shop/<member>", "InfoGame/<member>",
    // "Config/PriceUnitConfig" and "Config/Game".
    void RegisterAll() const;

    // "content ok: 14 zombies, 45 levels + default, ..." for the content check.
    std::string Summary() const;
};

}  // namespace lb
