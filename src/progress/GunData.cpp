/*
 * Binds a gun definition to its entry in the player record and answers its damage, upgrade price,
 * hand class and unlock state. Init sets m_data; until then the gun reads as locked and setting
 * the flag does nothing. Damage and prices are looked up by level, with level_1 at index 0.
 */
#include "progress/GunData.h"

#include "platform/Log.h"
#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"
#include "progress/UnlockReward.h"

namespace lb {

int GunData::GetPriceToUpgrade(ITEM_LEVEL _level) const {
    if (_level == ITEM_LEVEL::level_7) return 0;
    const auto i = static_cast<std::size_t>(_level);
    // The loader guarantees six prices; a level outside them costs nothing rather than reading past the list.
    return i < LIST_UPGRADE_PRICE.size() ? LIST_UPGRADE_PRICE[i] : 0;
}

std::string GunData::HandClass() const {
    static constexpr std::string_view kPrefix = "Templates/Hands/";
    // Searching backwards from position 0 can only match at the very start, so this is a "starts
    // with" test. "Templates/Hands/Gun_Shotgun/x" gives "Gun_Shotgun"; without a slash after the
    // class the result is empty.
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
        // Changes a copy, so that ORIGINAL_DATA keeps its authored magazine count.
        WeData fresh = ORIGINAL_DATA;
        fresh.iCurrentAmmoInMagazin = 0;  // the battle keeps the magazine in the hand
        m_data = &record.LIST_WEAPON.push_back(fresh);
    }
    TheWeaponManager* wm = TheWeaponManager::Instance;
    // Runs after the binding because the equipped flag is read from the record, not from the
    // definition. The IsEquiped test keeps a repeated Init from listing the gun twice.
    if (m_data->bEquiped && wm && !wm->IsEquiped(this)) wm->LIST_EQUIPED_WEAPON.push_back(this);
}

int GunData::GetDamage(ITEM_LEVEL _level) const {
    const auto i = static_cast<std::size_t>(_level);
    int d = i < LIST_DAMAGE.size() ? LIST_DAMAGE[i] : 0;
    // Single precision, as the damage has always been computed: 100 becomes 104 with 5 %.
    if (TheUpgradeManager::IsActive(KIND_OF_UPGRADE::weapon_damage5)) d = static_cast<int>(static_cast<float>(d) * 1.05f);
    // Works on the already truncated result: 100 becomes 104 above and then 114 here, so the order
    // of the two steps matters.
    if (TheUpgradeManager::IsActive(KIND_OF_UPGRADE::weapon_damage_10)) d = static_cast<int>(static_cast<float>(d) * 1.1f);
    Log::Debug("DAMAGE: " + std::to_string(d));
    return d;
}

bool GunData::bUNLOCKED() const { return m_data && m_data->bUnlocked; }

void GunData::bUNLOCKED(bool _value) {
    if (m_data) UnlockReward::SetUnlocked(m_data->bUnlocked, _value, UnlockReward::ForWeapon(m_data->eWeapon));
}

void GunData::CheckUnlockWithLevel() {
    if (!UnlockReward::DueByLevel(bUNLOCKED(), bIsOnlyCoinUnlock, iLevelToUnlock)) return;
    // Must come before the save, so that the saved record holds the unlock.
    bUNLOCKED(true);
    TheDataManager::Instance->SaveDataPlayer();
}

}  // namespace lb
