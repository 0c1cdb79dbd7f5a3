#pragma once
// Definition of one star-priced upgrade: its star cost, texts and icons. Whether it is active
// lives in the player record.
#include <string>

#include "core/TheEnumManager.h"

namespace lb {

class UpgradeData {
public:
    // Authored starting state; a new player record entry is copied from it.
    struct OriginalData {
        KIND_OF_UPGRADE eUpgrade = KIND_OF_UPGRADE::freeze_time50;
        bool bEquiped = false;
    };

    OriginalData ORIGINAL_DATA;
    int iStar = 0;                   // stars it takes from the budget while active
    std::string strName, strContent;
    std::string sprIcon, sprIcon_gray;   // active, inactive
};

}  // namespace lb
