/*
 * Links a support's definition to the player's stored count and works out its time, range and
 * damage with upgrades applied. The getters leave the base fields alone and ask TheUpgradeManager
 * on each call, so bonuses do not pile up. Before Init has set m_data, they take the kind from
 * ORIGINAL_DATA.
 */
#include "progress/SupportData.h"

#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"

namespace lb {

void SupportData::Init() {
    TheDataManager* dm = TheDataManager::Instance;
    if (!dm) return;
    ThePlayerData& record = dm->thisPlayerData;
    // m_data points into the player record, so a change made there is seen here. A support the
    // record lacks is added from ORIGINAL_DATA first.
    if (SuData* stored = record.GetSupport(ORIGINAL_DATA._support))
        m_data = stored;
    else
        m_data = &record.LIST_SUPPORT.push_back(ORIGINAL_DATA);
}

namespace {

float Scaled(float base, KIND_OF_UPGRADE upgrade, float factor) {
    return TheUpgradeManager::IsActive(upgrade) ? base * factor : base;
}

int Scaled(int base, KIND_OF_UPGRADE upgrade, float factor) {
    // The cast drops the fraction: 30 with a factor of 1.25 is 37.5 and becomes 37.
    return TheUpgradeManager::IsActive(upgrade) ? static_cast<int>(static_cast<float>(base) * factor) : base;
}

}  // namespace

float SupportData::GetTime() const {
    switch (m_data ? m_data->_support : ORIGINAL_DATA._support) {
        // An fEffectTime of 4 becomes 6 for freeze and 5 for poison once the upgrade is active.
        case SUPPORT::freeze: return Scaled(fEffectTime, KIND_OF_UPGRADE::freeze_time50, 1.5f);
        case SUPPORT::poison: return Scaled(fEffectTime, KIND_OF_UPGRADE::poision_time25, 1.25f);
        default: return fEffectTime;
    }
}

float SupportData::GetRange() const {
    switch (m_data ? m_data->_support : ORIGINAL_DATA._support) {
        case SUPPORT::grenade: return Scaled(fRange, KIND_OF_UPGRADE::grenade_range25, 1.25f);
        case SUPPORT::freeze: return Scaled(fRange, KIND_OF_UPGRADE::freeze_range25, 1.25f);
        case SUPPORT::poison: return Scaled(fRange, KIND_OF_UPGRADE::posion_range25, 1.25f);
        default: return fRange;
    }
}

int SupportData::GetDamage() const {
    switch (m_data ? m_data->_support : ORIGINAL_DATA._support) {
        case SUPPORT::grenade: return Scaled(iDamage, KIND_OF_UPGRADE::grenade_damage25, 1.25f);
        case SUPPORT::poison: return Scaled(iDamage, KIND_OF_UPGRADE::posion_damage50, 1.5f);
        case SUPPORT::big_bomb: return Scaled(iDamage, KIND_OF_UPGRADE::bigbom_damage25, 1.25f);
        default: return iDamage;
    }
}

}  // namespace lb
