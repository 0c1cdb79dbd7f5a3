/*
 * Looks definitions up by key, publishes them under resource paths and sums them up in one line of
 * text. The lookups share one linear search and answer plain pointers into objects that the shared
 * pointers here keep alive, so callers must not delete them. RegisterAll passes on those same
 * shared pointers, so a definition found by path is the object a lookup answers. It publishes what
 * the lists hold at the time of the call and therefore belongs after loading.
 */
#include "progress/Definitions.h"

#include "platform/Resources.h"

namespace lb {

namespace {

// The key is reached through a plain function pointer. The callers' lambdas capture nothing and so
// convert to it, but only because the callers spell out both template arguments; deduction would
// not accept a lambda here. If two definitions share a key, the earlier one in the list hides the
// later.
template <class T, class Key>
T* FindFirst(const std::vector<std::shared_ptr<T>>& list, Key key, Key (*keyOf)(const T&)) {
    for (const auto& d : list)
        if (keyOf(*d) == key) return d.get();
    return nullptr;
}

}  // namespace

ZombieData* Definitions::GetZombie(ZOMBIE _zombie) const {
    return FindFirst<ZombieData, ZOMBIE>(LIST_ZOMBIE_IN_GAME, _zombie, [](const ZombieData& d) { return d.eZombie; });
}

// The key comes from ORIGINAL_DATA and not from the bound record entry, so the lookup also works
// before Init has run.
GunData* Definitions::GetWeapon(WEAPON _weapon) const {
    return FindFirst<GunData, WEAPON>(LIST_WEAPON, _weapon,
                                      [](const GunData& d) { return d.ORIGINAL_DATA.eWeapon; });
}

DefenseData* Definitions::GetDefense(DEFENSE _defense) const {
    return FindFirst<DefenseData, DEFENSE>(LIST_DEFENSE, _defense,
                                           [](const DefenseData& d) { return d.ORIGINAL_DATA.eDefense; });
}

SupportData* Definitions::GetSupport(SUPPORT _support) const {
    return FindFirst<SupportData, SUPPORT>(LIST_SUPPORT, _support,
                                           [](const SupportData& d) { return d.ORIGINAL_DATA._support; });
}

UpgradeData* Definitions::GetUpgrade(KIND_OF_UPGRADE _upgrade) const {
    return FindFirst<UpgradeData, KIND_OF_UPGRADE>(LIST_UPGRADE_IN_GAME, _upgrade,
                                                   [](const UpgradeData& d) { return d.ORIGINAL_DATA.eUpgrade; });
}

RewardData* Definitions::GetReward(REWARD _reward) const {
    return FindFirst<RewardData, REWARD>(LIST_REWARD, _reward, [](const RewardData& d) { return d.eReward; });
}

ShopData* Definitions::GetIAPConfigFile(KIND_OF_IAP _product) const {
    return FindFirst<ShopData, KIND_OF_IAP>(LIST_IAP_CONFIG_FILE, _product,
                                            [](const ShopData& d) { return d.eKindOfIap; });
}

InfoGame* Definitions::GetInfoGame(PLATFROM _platform) const {
    return FindFirst<InfoGame, PLATFROM>(LIST_INFO_GAME, _platform, [](const InfoGame& d) { return d.ePlatform; });
}

// With levels 1 to 3 in the map, 2 answers its own definition, while 0 and 4 answer the default
// level. The result is null when the number is missing and no default is set, so callers need to
// allow for that.
LevelData* Definitions::GetLevel(int _level) const {
    if (const auto it = LIST_LEVEL.find(_level); it != LIST_LEVEL.end()) return it->second.get();
    return LEVEL_DEFAULT.get();
}

// The number is written without padding: 7 gives "Levels/Configs/Level_7".
std::string Definitions::LevelPath(int _level) { return "Levels/Configs/Level_" + std::to_string(_level); }

void Definitions::RegisterAll() const {
    // The enumeration member's name becomes the last part of the path, so renaming a member also
    // changes the path under which its definition is found.
    const auto name = [](auto e) { return std::string(EnumName(e)); };
    for (const auto& [number, level] : LIST_LEVEL) Resources::Register<LevelData>(LevelPath(number), level);
    // The default level and the two configurations are single pointers that may be unset, so each
    // is tested first; an empty list simply registers nothing.
    if (LEVEL_DEFAULT) Resources::Register<LevelData>(kDefaultLevelPath, LEVEL_DEFAULT);
    for (const auto& d : LIST_ZOMBIE_IN_GAME) Resources::Register<ZombieData>("Zombies/" + name(d->eZombie), d);
    for (const auto& d : LIST_WEAPON) Resources::Register<GunData>("Guns/" + name(d->ORIGINAL_DATA.eWeapon), d);
    for (const auto& d : LIST_DEFENSE)
        Resources::Register<DefenseData>("Defenses/" + name(d->ORIGINAL_DATA.eDefense), d);
    for (const auto& d : LIST_SUPPORT)
        Resources::Register<SupportData>("Supports/" + name(d->ORIGINAL_DATA._support), d);
    for (const auto& d : LIST_UPGRADE_IN_GAME)
        Resources::Register<UpgradeData>("Upgrades/" + name(d->ORIGINAL_DATA.eUpgrade), d);
    for (const auto& d : LIST_REWARD) Resources::Register<RewardData>("Rewards/" + name(d->eReward), d);
    for (const auto& d : LIST_IAP_CONFIG_FILE) Resources::Register<ShopData>("Shop/" + name(d->eKindOfIap), d);
    for (const auto& d : LIST_INFO_GAME) Resources::Register<InfoGame>("InfoGame/" + name(d->ePlatform), d);
    if (PRICE_CONFIG) Resources::Register<PriceUnitConfig>("Config/PriceUnitConfig", PRICE_CONFIG);
    if (GAME_CONFIG) Resources::Register<GameConfig>("Config/Game", GAME_CONFIG);
}

std::string Definitions::Summary() const {
    const auto n = [](std::size_t count, const char* what) { return std::to_string(count) + " " + what; };
    std::string s = "content ok: ";
    s += n(LIST_ZOMBIE_IN_GAME.size(), "zombies") + ", ";
    // 45 levels and a default give "45 levels + default"; the default is not part of the count.
    s += n(LIST_LEVEL.size(), "levels") + (LEVEL_DEFAULT ? " + default" : "") + ", ";
    s += n(LIST_WEAPON.size(), "guns") + ", ";
    s += n(LIST_DEFENSE.size(), "defenses") + ", ";
    s += n(LIST_SUPPORT.size(), "supports") + ", ";
    s += n(LIST_UPGRADE_IN_GAME.size(), "upgrades") + ", ";
    s += n(LIST_REWARD.size(), "rewards") + ", ";
    s += n(LIST_IAP_CONFIG_FILE.size(), "shop packs") + ", ";
    s += n(LIST_INFO_GAME.size(), "game-info records");
    // This part is left out when no game configuration is set, which also keeps the null pointer
    // from being read.
    if (GAME_CONFIG)
        s += "; TOTAL_LEVEL_IN_GAME " + std::to_string(GAME_CONFIG->TOTAL_LEVEL_IN_GAME) + ", eMode " +
             std::string(EnumName(GAME_CONFIG->eMode));
    return s;
}

}  // namespace lb
