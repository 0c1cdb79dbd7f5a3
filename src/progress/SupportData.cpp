#include "progress/SupportData.h"

#include "progress/TheDataManager.h"

namespace lb {

void SupportData::Init() {
    TheDataManager* dm = TheDataManager::Instance;
    if (!dm) return;
    ThePlayerData& record = dm->thisPlayerData;
    if (SuData* stored = record.GetSupport(ORIGINAL_DATA._support))
        m_data = stored;
    else
        m_data = &record.LIST_SUPPORT.push_back(ORIGINAL_DATA);
}

}  // namespace lb
