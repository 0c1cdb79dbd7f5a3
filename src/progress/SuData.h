#pragma once
// The player's count of one support, as kept in the player record and the save file.
#include "core/TheEnumManager.h"

namespace lb {

struct SuData {
    SUPPORT _support = SUPPORT::grenade;  // key
    int iCurrentValue = 0;                // uses owned

    bool operator==(const SuData&) const = default;
};

}  // namespace lb
