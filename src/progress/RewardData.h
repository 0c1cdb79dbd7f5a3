#pragma once
// Definition of one thing the game can grant: its picture, amount and text, and the grant itself.
#include <functional>
#include <string>

#include "core/TheEnumManager.h"

namespace lb {

class RewardData {
public:
    lb::REWARD eReward = lb::REWARD::ads_free_gem;
    std::string sprIcon;
    int iValue = 0;                  // gems or support uses; the base of the victory gems
    std::string strContent;          // text of the reward popup (victory rewards build their own)

    // The remaining fraction of the battle's defense line (0..1). The battle sits above this
    // layer and installs it; unset (no battle) the line counts as untouched.
    static inline std::function<float()> factorDefense;
    // Whether the reward popup's victory gems are doubled; the popup installs it.
    static inline std::function<bool()> isX2Gem;
    // Plays a sound of the sound manager (a layer above); the reward popup installs it.
    static inline std::function<void(SOUND)> playSound;

    // Grants the reward to the player record and saves it.
    void GetReward() const;
    // The defense line's fraction of iValue, truncated, and never under 10.
    int GetVictoryGem() const;

private:
    void AddSupport(SUPPORT _support, int _count) const;
    void AddGem(int _count) const;
};

}  // namespace lb
