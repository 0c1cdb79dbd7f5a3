#pragma once
// Definition of one thing the game can grant: its picture, amount and text.
#include <string>

#include "core/TheEnumManager.h"

namespace lb {

class RewardData {
public:
    lb::REWARD eReward = lb::REWARD::ads_free_gem;
    std::string sprIcon;
    int iValue = 0;                  // gems or support uses; the base of the victory gems
    std::string strContent;          // text of the reward popup (victory rewards build their own)
};

}  // namespace lb
