#pragma once
// Unlocking a weapon or defense: the reward shown when it becomes owned, and the rule that
// unlocks it by levels won. The popup belongs to the screens, which sit above this layer, so
// they install the hook that shows it at start-up.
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

    // Sets an item's owned flag; switching it on for a locked item first shows `_reward`.
    static void SetUnlocked(bool& _unlocked, bool _value, std::optional<REWARD> _reward);
    // Whether an item unlocks by levels won now: it is not owned, not gem-only, and the
    // player's levels won reach `_levelToUnlock`. False without a data manager.
    static bool DueByLevel(bool _owned, bool _onlyCoin, int _levelToUnlock);
};

}  // namespace lb
