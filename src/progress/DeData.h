#pragma once
// The player's state of one defense, as kept in the player record and the save file.
#include "core/TheEnumManager.h"

namespace lb {

struct DeData {
    DEFENSE eDefense = DEFENSE::home;        // key
    ITEM_LEVEL eLevel = ITEM_LEVEL::level_1;
    bool bDefault = false;                   // the starting defense
    bool bUnlocked = false;
    bool bEquiped = false;                   // part of the battle line

    bool operator==(const DeData&) const = default;
};

}  // namespace lb
