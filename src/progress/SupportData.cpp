#include "progress/SupportData.h"

#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/UpgradeData.h"

namespace lb {

namespace {
bool Bought(KIND_OF_UPGRADE _upgrade) {
    if (!TheUpgradeManager::Instance) return false;
    const UpgradeData* u = TheUpgradeManager::Instance->GetUpgrade(_upgrade);
    return u && u->bEQUIPED();
}

// Applied in single precision, then truncated: 100 with 25 % gives 125, 10 gives 12.
int Raised(int _base, float _factor, KIND_OF_UPGRADE _upgrade) {
    if (!Bought(_upgrade)) return _base;
    const float raised = static_cast<float>(_base) * _factor;
    return static_cast<int>(raised);
}

float Raised(float _base, float _factor, KIND_OF_UPGRADE _upgrade) {
    return Bought(_upgrade) ? _base * _factor : _base;
}
}  // namespace

float SupportData::GetRange() const {
    switch (ORIGINAL_DATA._support) {
        case SUPPORT::grenade: return Raised(fRange, 1.25f, KIND_OF_UPGRADE::grenade_range25);
        case SUPPORT::freeze: return Raised(fRange, 1.25f, KIND_OF_UPGRADE::freeze_range25);
        case SUPPORT::poison: return Raised(fRange, 1.25f, KIND_OF_UPGRADE::posion_range25);
        case SUPPORT::big_bomb: break;
    }
    return fRange;
}

float SupportData::GetTime() const {
    switch (ORIGINAL_DATA._support) {
        case SUPPORT::freeze: return Raised(fEffectTime, 1.5f, KIND_OF_UPGRADE::freeze_time50);
        case SUPPORT::poison: return Raised(fEffectTime, 1.25f, KIND_OF_UPGRADE::poision_time25);
        case SUPPORT::grenade:
        case SUPPORT::big_bomb: break;
    }
    return fEffectTime;
}

int SupportData::GetDamage() const {
    switch (ORIGINAL_DATA._support) {
        case SUPPORT::grenade: return Raised(iDamage, 1.25f, KIND_OF_UPGRADE::grenade_damage25);
        case SUPPORT::poison: return Raised(iDamage, 1.5f, KIND_OF_UPGRADE::posion_damage50);
        case SUPPORT::big_bomb: return Raised(iDamage, 1.25f, KIND_OF_UPGRADE::bigbom_damage25);
        case SUPPORT::freeze: break;
    }
    return iDamage;
}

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
