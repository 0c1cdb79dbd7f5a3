/*
 * Grants a reward by changing the player record in TheDataManager and then saving it. GetReward
 * picks the case from eReward and goes through AddGem and AddSupport, which do nothing while no
 * data manager exists. The battle and the popup take part only through the static callbacks, and
 * each of those may be unset.
 */
#include "progress/RewardData.h"

#include "progress/TheDataManager.h"

namespace lb {

namespace {

bool EndsWith(std::string_view s, std::string_view tail) {
    // The size test must come first: for a shorter s the unsigned subtraction would wrap and
    // substr would throw.
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

void Purchase() {
    if (RewardData::playSound) RewardData::playSound(SOUND::ui_purchase);
}

}  // namespace

void RewardData::AddSupport(SUPPORT _support, int _count) const {
    if (!TheDataManager::Instance) return;
    // A support without an entry in the player record is skipped, not added.
    if (SuData* su = TheDataManager::Instance->thisPlayerData.GetSupport(_support)) su->iCurrentValue += _count;
}

void RewardData::AddGem(int _count) const {
    if (!TheDataManager::Instance) return;
    TheDataManager::Instance->thisPlayerData.iGem += _count;
}

int RewardData::GetVictoryGem() const {
    const float f = factorDefense ? factorDefense() : 1.0f;
    // With iValue 50, a factor of 0.75 gives 37.5, cut to 37; a factor of 0.1 gives 5, raised to
    // 10.
    const int g = static_cast<int>(f * static_cast<float>(iValue));
    return g > 10 ? g : 10;
}

void RewardData::GetReward() const {
    const int v = static_cast<int>(eReward);
    const std::string_view name = EnumName(eReward);
    switch (eReward) {
        case REWARD::ads_free_gem:
            Purchase();
            AddGem(iValue);
            break;
        // The gift packs hand out one of each, whatever the amount says.
        case REWARD::ads_gift_pack_1:
            Purchase();
            AddSupport(SUPPORT::grenade, 1);
            break;
        case REWARD::ads_gift_pack_2:
            Purchase();
            AddSupport(SUPPORT::poison, 1);
            AddSupport(SUPPORT::freeze, 1);
            break;
        case REWARD::ads_gift_pack_3:
            Purchase();
            AddSupport(SUPPORT::big_bomb, 1);
            AddSupport(SUPPORT::poison, 1);
            AddSupport(SUPPORT::grenade, 1);
            break;
        case REWARD::ads_gift_pack_4:
            Purchase();
            AddSupport(SUPPORT::big_bomb, 1);
            AddSupport(SUPPORT::poison, 1);
            AddSupport(SUPPORT::freeze, 1);
            AddSupport(SUPPORT::grenade, 1);
            break;
        case REWARD::victory_gem_easy:
        case REWARD::victory_gem_normal:
        case REWARD::victory_gem_nightmate: {
            Purchase();
            // Without the callback the gems are not doubled. Doubling comes after the minimum of
            // 10, so a doubled victory pays at least 20.
            const bool doubled = isX2Gem && isX2Gem();
            AddGem(doubled ? 2 * GetVictoryGem() : GetVictoryGem());
            break;
        }
        default:
            // Unlock notices grant nothing: whoever showed them already unlocked the item.
            if (v >= static_cast<int>(REWARD::check_in_d1_gem) && v <= 55) {
                // Within the range above, the ending of the enum name decides what is granted, so
                // renaming a member can change its reward. A name with none of these endings
                // grants nothing and plays no sound.
                if (EndsWith(name, "_gem")) {
                    Purchase();
                    AddGem(iValue);
                } else if (EndsWith(name, "_grenade")) {
                    Purchase();
                    AddSupport(SUPPORT::grenade, iValue);
                } else if (EndsWith(name, "_freeze")) {
                    Purchase();
                    AddSupport(SUPPORT::freeze, iValue);
                } else if (EndsWith(name, "_bigbomb")) {
                    Purchase();
                    AddSupport(SUPPORT::big_bomb, iValue);
                } else if (EndsWith(name, "_poison")) {
                    Purchase();
                    AddSupport(SUPPORT::poison, iValue);
                }
            }
            break;
    }
    // Every case breaks out to here, so a reward that granted nothing still triggers a save.
    if (TheDataManager::Instance) TheDataManager::Instance->SaveDataPlayer();
}

}  // namespace lb
