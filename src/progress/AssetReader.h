#pragma once
// Reads one definition asset from its JSON object, checking every field's type and range.
// Each read refuses unknown fields. Cross-file rules (kinds a level lists, the default weapon)
// are the content loader's.
#include "progress/ContentNode.h"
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

class AssetReader {
public:
    static GameConfig ReadGameConfig(const ContentNode& node);
    static PriceUnitConfig ReadPriceUnitConfig(const ContentNode& node);
    static ZombieData ReadZombieData(const ContentNode& node);
    static LevelData ReadLevelData(const ContentNode& node);
    static GunData ReadGunData(const ContentNode& node);
    static DefenseData ReadDefenseData(const ContentNode& node);
    static SupportData ReadSupportData(const ContentNode& node);
    static UpgradeData ReadUpgradeData(const ContentNode& node);
    static RewardData ReadRewardData(const ContentNode& node);
    static ShopData ReadShopData(const ContentNode& node);
    static InfoGame ReadInfoGame(const ContentNode& node);

private:
    static LevelData::Zombie ReadLevelZombie(const ContentNode& node);
};

}  // namespace lb
