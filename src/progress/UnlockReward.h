#pragma once
// The reward shown when a weapon or defense becomes unlocked. The popup belongs to the screens,
// which sit above this layer, so they install the hook that shows it at start-up.
#include <functional>
#include <optional>

#include "core/TheEnumManager.h"

namespace lb {

class RewardData;

class UnlockReward {
public:
    // Shows the reward popup filled with the reward; unset (tests, tools): nothing is shown.
    static inline std::function<void(RewardData* _reward)> showPopup;

    static std::optional<REWARD> ForWeapon(WEAPON _weapon);
    // None for the home, which has no unlock reward.
    static std::optional<REWARD> ForDefense(DEFENSE _defense);
    // Looks the reward up in TheDataManager and hands it to the popup hook.
    static void Show(std::optional<REWARD> _reward);
};

}  // namespace lb
