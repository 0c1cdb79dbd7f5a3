/*
 * Connects an upgrade definition to its entry in the player record. The active flag is looked up
 * by key on each call, so no pointer into the record is held while entries are appended.
 */
#include "progress/UpgradeData.h"

#include "progress/TheDataManager.h"

namespace lb {

namespace {

Updata* RecordEntry(KIND_OF_UPGRADE _upgrade) {
    TheDataManager* dm = TheDataManager::Instance;
    return dm ? dm->thisPlayerData.GetUpgarde(_upgrade) : nullptr;
}

}  // namespace

bool UpgradeData::bEQUIPED() const {
    const Updata* entry = RecordEntry(m_Data.eUpgrade);
    return entry && entry->bEquiped;
}

void UpgradeData::bEQUIPED(bool _value) {
    if (Updata* entry = RecordEntry(m_Data.eUpgrade)) entry->bEquiped = _value;
}

void UpgradeData::Init() {
    // Resets the copy first, since its key drives the lookup below and its starting flag is what a
    // new entry receives.
    m_Data = ORIGINAL_DATA;
    TheDataManager* dm = TheDataManager::Instance;
    if (!dm) return;
    if (const Updata* stored = dm->thisPlayerData.GetUpgarde(m_Data.eUpgrade))
        m_Data.bEquiped = stored->bEquiped;
    else
        dm->thisPlayerData.LIST_UPGRADE.push_back(m_Data);
}

}  // namespace lb
