#pragma once
// Definition of one piece of the defense line: its points at level_1, its unlock rule and its
// battle object. Its live state lives in the player record.
#include <string>

#include "core/TheEnumManager.h"
#include "progress/DeData.h"

namespace lb {

class DefenseData {
public:
    // Authored starting state; a new player record entry is copied from it.
    // bDefault marks the starting defense, part of the battle scene itself.
    using OriginalData = DeData;

    DeData ORIGINAL_DATA;
    DeData* m_Data = nullptr;        // the record's entry once bound; not owned
    std::string strName;
    std::string bjPrefab;            // battle object template; unused for the starting defense
    std::string sprIcon;
    int iBaseDefense = 0;            // points at level_1 before star upgrades
    bool bIsOnlyCoinUnlock = false;
    int iLevelToUnlock = 0;          // levels won at which it unlocks by itself
    int iPriteToUnlock = 0;          // gem price of unlocking it now

    DeData* DATA() const { return m_Data; }
    void DATA(DeData* _data) { m_Data = _data; }

    // Binds the definition to the player record: its entry for this defense, else a copy of
    // ORIGINAL_DATA appended to the record. Run only by TheWeaponManager::Init.
    void Init();

    // Points gained per upgrade level before star upgrades (home 20, metal 35, thorn 30).
    static int DefensePerLevel(DEFENSE _defense);

    // Points at `_level` after the star upgrades of this kind (x 1.15, then x 1.25), truncated.
    int GetDefense(ITEM_LEVEL _level) const;
    // Gems to go from `_level` to the next: the points at `_level` times the unit price; 0 at level_7.
    int GetPriceToUpgrade(ITEM_LEVEL _level) const;
};

}  // namespace lb
