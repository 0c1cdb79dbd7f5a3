#include "progress/GunData.h"

#include <string>

#include "platform/Log.h"
#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"

namespace lb {

int GunData::GetPriceToUpgrade(ITEM_LEVEL _level) const {
    if (_level == ITEM_LEVEL::level_7) return 0;
    const auto i = static_cast<std::size_t>(_level);
    // The loader guarantees six prices; a level outside them costs nothing rather than reading past the list.
    return i < LIST_UPGRADE_PRICE.size() ? LIST_UPGRADE_PRICE[i] : 0;
}

namespace {

// A bought upgrade that is switched on; false without an upgrade registry.
bool UpgradeActive(KIND_OF_UPGRADE _upgrade) {
    TheUpgradeManager* um = TheUpgradeManager::Instance;
    if (!um) return false;
    const UpgradeData* up = um->GetUpgrade(_upgrade);
    return up && up->bEQUIPED();
}

// Percentage bonuses are single-precision products truncated towards zero, so 100 x 1.05
// gives 104, not 105: the stored product must stay a float.
int ApplyBonus(int _value, float _factor) {
    const float product = static_cast<float>(_value) * _factor;
    return static_cast<int>(product);
}

}  // namespace

int GunData::GetDamage(ITEM_LEVEL _level) const {
    const auto i = static_cast<std::size_t>(_level);
    int d = i < LIST_DAMAGE.size() ? LIST_DAMAGE[i] : 0;
    if (UpgradeActive(KIND_OF_UPGRADE::weapon_damage5)) d = ApplyBonus(d, 1.05f);
    if (UpgradeActive(KIND_OF_UPGRADE::weapon_damage_10)) d = ApplyBonus(d, 1.1f);
    Log::Debug("DAMAGE: " + std::to_string(d));
    return d;
}

std::string GunData::HandClass() const {
    static constexpr std::string_view kPrefix = "Templates/Hands/";
    if (objPrefabHand.rfind(kPrefix, 0) != 0) return {};
    const std::size_t begin = kPrefix.size();
    const std::size_t end = objPrefabHand.find('/', begin);
    if (end == std::string::npos) return {};
    return objPrefabHand.substr(begin, end - begin);
}

void GunData::Init() {
    TheDataManager* dm = TheDataManager::Instance;
    if (!dm) return;
    ThePlayerData& record = dm->thisPlayerData;
    if (WeData* stored = record.GetWeapon(ORIGINAL_DATA.eWeapon)) {
        m_data = stored;
    } else {
        WeData fresh = ORIGINAL_DATA;
        fresh.iCurrentAmmoInMagazin = 0;  // the battle keeps the magazine in the hand
        m_data = &record.LIST_WEAPON.push_back(fresh);
    }
    TheWeaponManager* wm = TheWeaponManager::Instance;
    if (m_data->bEquiped && wm && !wm->IsEquiped(this)) wm->LIST_EQUIPED_WEAPON.push_back(this);
}

}  // namespace lb
