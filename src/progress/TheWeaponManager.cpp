/*
 * Finds weapon, defense and support definitions by key and keeps the list of equipped weapons. The
 * three getters share one linear search, which reads a definition's bound record when it has one
 * and its authored key otherwise, so lookups work before Init as well. The equip calls change the
 * record's flag and the list together, and the list holds raw pointers without owning the weapons.
 */
#include "progress/TheWeaponManager.h"

#include <algorithm>

#include "platform/SingleInstance.h"
#include "progress/TheDataManager.h"

namespace lb {

namespace {

// `live` returns a pointer to the bound key, or null while the definition is unbound, in which
// case `orig` supplies the key. The list is scanned front to back, so the earlier entry wins on
// duplicate keys. Entries are dereferenced unchecked and must not be null.
template <class Def, class Key, class Live, class Orig>
Def* FindDefinition(const std::vector<std::shared_ptr<Def>>& list, Key key, Live live, Orig orig) {
    for (const auto& d : list) {
        const Key k = live(*d) ? *live(*d) : orig(*d);
        if (k == key) return d.get();
    }
    return nullptr;
}

}  // namespace

void TheWeaponManager::Awake() {
    if (!KeepFirstInstanceForRun(Instance, this)) return;
}

void TheWeaponManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

GunData* TheWeaponManager::GetWeapon(WEAPON _weapon) const {
    return FindDefinition(
        LIST_WEAPON, _weapon,
        [](const GunData& d) -> const WEAPON* { return d.m_data ? &d.m_data->eWeapon : nullptr; },
        [](const GunData& d) { return d.ORIGINAL_DATA.eWeapon; });
}

DefenseData* TheWeaponManager::GetDefense(DEFENSE _defense) const {
    return FindDefinition(
        LIST_DEFENSE, _defense,
        [](const DefenseData& d) -> const DEFENSE* { return d.m_Data ? &d.m_Data->eDefense : nullptr; },
        [](const DefenseData& d) { return d.ORIGINAL_DATA.eDefense; });
}

SupportData* TheWeaponManager::GetSupport(SUPPORT _support) const {
    return FindDefinition(
        LIST_SUPPORT, _support,
        [](const SupportData& d) -> const SUPPORT* { return d.m_data ? &d.m_data->_support : nullptr; },
        [](const SupportData& d) { return d.ORIGINAL_DATA._support; });
}

void TheWeaponManager::Init() {
    // Emptied before the guns bind, so that a second Init does not keep the previous order or
    // stale entries.
    LIST_EQUIPED_WEAPON.clear();
    for (const auto& gun : LIST_WEAPON) gun->Init();
    for (const auto& defense : LIST_DEFENSE) defense->Init();
    for (const auto& support : LIST_SUPPORT) support->Init();
    if (TheDataManager::Instance) TheDataManager::Instance->SaveDataPlayer();
}

bool TheWeaponManager::IsEquiped(const GunData* _gun) const {
    return std::find(LIST_EQUIPED_WEAPON.begin(), LIST_EQUIPED_WEAPON.end(), _gun) != LIST_EQUIPED_WEAPON.end();
}

void TheWeaponManager::AddToEquipedList(GunData* _gun) {
    if (!_gun) return;
    if (_gun->m_data) _gun->m_data->bEquiped = true;
    // Only the list is guarded against a second entry; the flag above is set again on a repeated
    // call, which changes nothing.
    if (!IsEquiped(_gun)) LIST_EQUIPED_WEAPON.push_back(_gun);
}

void TheWeaponManager::RemoveFromEquipedList(GunData* _gun) {
    if (!_gun) return;
    // Erases by pointer value, and a weapon that is not listed leaves the list as it was while its
    // flag is still cleared.
    std::erase(LIST_EQUIPED_WEAPON, _gun);
    if (_gun->m_data) _gun->m_data->bEquiped = false;
}

}  // namespace lb
