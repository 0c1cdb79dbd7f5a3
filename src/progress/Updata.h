#pragma once
// Whether one star-priced upgrade is active, as kept in the player record and the save file.
#include "core/TheEnumManager.h"

namespace lb {

struct Updata {
    KIND_OF_UPGRADE eUpgrade = KIND_OF_UPGRADE::freeze_time50;  // key
    bool bEquiped = false;                                      // active

    bool operator==(const Updata&) const = default;
};

}  // namespace lb
