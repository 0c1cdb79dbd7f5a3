#include "progress/DefenseData.h"

#include "progress/TheDataManager.h"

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
    if (DeData* stored = record.GetDefense(ORIGINAL_DATA.eDefense))
        m_Data = stored;
    else
        m_Data = &record.LIST_DEFENSE.push_back(ORIGINAL_DATA);
}

}  // namespace lb
