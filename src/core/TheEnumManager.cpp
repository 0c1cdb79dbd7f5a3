// Compile-time guards on the tables: the save file and the per-value lists depend on these
// counts and on the positions of the members that other code tests directly.
#include "core/TheEnumManager.h"

namespace lb {

static_assert(EnumCount<WEAPON>() == 10);
static_assert(EnumCount<DEFENSE>() == 3);
static_assert(EnumCount<SUPPORT>() == 4);
static_assert(EnumCount<KIND_OF_UPGRADE>() == 20);
static_assert(EnumCount<REWARD>() == 56);
static_assert(EnumCount<SOUND>() == 45);
static_assert(EnumCount<POOLING_OBJECT>() == 21);
static_assert(EnumCount<ZOMBIE>() == 14);
static_assert(static_cast<int>(ZOMBIE::ruoi) == 9 && static_cast<int>(ZOMBIE::boss_frog) == 13);
static_assert(static_cast<int>(REWARD::check_in_d1_gem) == 20);
static_assert(static_cast<int>(REWARD::check_in_d36_gem) == 55);
static_assert(*TheEnumManager::CheckInReward(36) == REWARD::check_in_d36_gem);
static_assert(EnumName(KIND_OF_ITEM_FOR_ZOMBIE::not_) == "not");
static_assert(EnumParse<SCENE>("LevelSelection") == SCENE::LevelSelection);

}  // namespace lb
