/*
 * Maps weapons and defenses to their unlock rewards and announces a reward at the moment an item
 * becomes owned. SetUnlocked detects the change from locked to owned and calls Show, which
 * resolves the reward through the data manager and passes it to the installed hook. DueByLevel
 * only answers whether an unlock is due and changes nothing itself.
 */
#include "progress/UnlockReward.h"

#include "progress/TheDataManager.h"

namespace lb {

std::optional<REWARD> UnlockReward::ForWeapon(WEAPON _weapon) {
    switch (_weapon) {
        case WEAPON::colt_python: return REWARD::unlock_gun_glock;
        case WEAPON::shotgun: return REWARD::unlock_gun_shotgun;
        case WEAPON::shotgun2barrel: return REWARD::unlock_gun_double_shotgun;
        case WEAPON::fn_p90: return REWARD::unlock_gun_ar15;
        case WEAPON::ak47: return REWARD::unlock_gun_ak47;
        case WEAPON::m16: return REWARD::unlock_gun_m16;
        case WEAPON::m134: return REWARD::unlock_gun_minigun;
        case WEAPON::firegun: return REWARD::unlock_gun_firegun;
        case WEAPON::bazoka: return REWARD::unlock_gun_bazoka;
        case WEAPON::stun_gun: return REWARD::unlock_gun_electric;
    }
    // Reached by a weapon without a case above; Show then ignores the empty value, so such a
    // weapon unlocks silently.
    return std::nullopt;
}

std::optional<REWARD> UnlockReward::ForDefense(DEFENSE _defense) {
    switch (_defense) {
        case DEFENSE::metal: return REWARD::unlock_defense_metal;
        case DEFENSE::thorn: return REWARD::unlock_defense_thorn;
        case DEFENSE::home: return std::nullopt;
    }
    return std::nullopt;
}

void UnlockReward::Show(std::optional<REWARD> _reward) {
    if (!_reward || !showPopup) return;
    // Without a data manager the hook is still called, with a null reward, so an installed hook
    // has to accept null.
    RewardData* reward = TheDataManager::Instance ? TheDataManager::Instance->GetReward(*_reward) : nullptr;
    showPopup(reward);
}

void UnlockReward::SetUnlocked(bool& _unlocked, bool _value, std::optional<REWARD> _reward) {
    // Runs before the flag is written, so the hook still sees the item as locked. Setting true on
    // an owned item, or false on any item, shows nothing.
    if (!_unlocked && _value) Show(_reward);
    _unlocked = _value;
}

bool UnlockReward::DueByLevel(bool _owned, bool _onlyCoin, int _levelToUnlock) {
    const TheDataManager* dm = TheDataManager::Instance;
    // The threshold is inclusive: with `_levelToUnlock` 12, a total of 11 is not enough and 12 is.
    return dm && !_owned && !_onlyCoin && dm->thisPlayerData.GetTotalPlayerLevel() >= _levelToUnlock;
}

}  // namespace lb
