/*
 * Ties a defense definition to its entry in the player record and works out its points, upgrade
 * price and unlocking. Init sets m_Data, and the unlock state is read and written through it;
 * while it is null the defense reads as locked and setting the flag does nothing. The points can
 * still be computed unbound, because the kind then comes from ORIGINAL_DATA.
 */
#include "progress/DefenseData.h"

#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/UnlockReward.h"

namespace lb {

int DefenseData::DefensePerLevel(DEFENSE _defense) {
    switch (_defense) {
        case DEFENSE::home: return 20;
        case DEFENSE::metal: return 35;
        case DEFENSE::thorn: return 30;
    }
    return 0;
}

void DefenseData::Init() {
    TheDataManager* dm = TheDataManager::Instance;
    if (!dm) return;
    ThePlayerData& record = dm->thisPlayerData;
    // A stored entry wins over the authored one, so progress is kept. Otherwise m_Data points at
    // the appended entry and not at ORIGINAL_DATA, which stays as authored.
    if (DeData* stored = record.GetDefense(ORIGINAL_DATA.eDefense))
        m_Data = stored;
    else
        m_Data = &record.LIST_DEFENSE.push_back(ORIGINAL_DATA);
}

int DefenseData::GetDefense(ITEM_LEVEL _level) const {
    const DEFENSE kind = m_Data ? m_Data->eDefense : ORIGINAL_DATA.eDefense;
    KIND_OF_UPGRADE first, second;
    switch (kind) {
        case DEFENSE::home: first = KIND_OF_UPGRADE::home_defense15, second = KIND_OF_UPGRADE::home_defense25; break;
        case DEFENSE::metal: first = KIND_OF_UPGRADE::metal_defense15, second = KIND_OF_UPGRADE::metal_defense25; break;
        case DEFENSE::thorn: first = KIND_OF_UPGRADE::thorn_defense15, second = KIND_OF_UPGRADE::thorn_defense25; break;
        default: return 0;
    }
    // The level counts from 0 at level_1. Metal with a base of 100 at level_3 has 100 + 35 * 2 =
    // 170 points; the first star upgrade makes that 195.5 and the second 244.375, and only the end
    // result is truncated, to 244.
    float points = static_cast<float>(iBaseDefense + DefensePerLevel(kind) * static_cast<int>(_level));
    if (TheUpgradeManager::IsActive(first)) points *= 1.15f;
    if (TheUpgradeManager::IsActive(second)) points *= 1.25f;
    return static_cast<int>(points);
}

int DefenseData::GetPriceToUpgrade(ITEM_LEVEL _level) const {
    if (_level == ITEM_LEVEL::level_7) return 0;
    const TheDataManager* dm = TheDataManager::Instance;
    const float unit = dm && dm->PRICE_CONFIG ? dm->PRICE_CONFIG->fUnitPriceGem_Defense : 0.0f;
    // The points include active star upgrades, so those raise the price as well: 244 points at a
    // unit price of 0.5 cost 122 gems. Without a price configuration the result is 0.
    return static_cast<int>(unit * static_cast<float>(GetDefense(_level)));
}

bool DefenseData::bUNLOCKED() const { return m_Data && m_Data->bUnlocked; }

void DefenseData::bUNLOCKED(bool _value) {
    if (m_Data) UnlockReward::SetUnlocked(m_Data->bUnlocked, _value, UnlockReward::ForDefense(m_Data->eDefense));
}

void DefenseData::CheckUnlockWithLevel() {
    if (!UnlockReward::DueByLevel(bUNLOCKED(), bIsOnlyCoinUnlock, iLevelToUnlock)) return;
    // The flag must be set before saving, or the saved record would still show the defense as
    // locked.
    bUNLOCKED(true);
    TheDataManager::Instance->SaveDataPlayer();
}

}  // namespace lb
