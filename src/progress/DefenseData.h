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

    // Points at `_level` with the active star upgrades of its kind (15 %, then 25 %),
    // truncated towards zero.
    int GetDefense(ITEM_LEVEL _level) const;
    // Gems to go from `_level` to the next: the points at `_level` times the unit price of the
    // data manager's PRICE_CONFIG, truncated; 0 at level_7.
    int GetPriceToUpgrade(ITEM_LEVEL _level) const;
    // Owned. Setting true on a locked defense first shows its unlock reward (none for the home).
    bool bUNLOCKED() const;
    void bUNLOCKED(bool _value);
    // Unlocks by levels won (never a gem-only defense) and saves the record.
    void CheckUnlockWithLevel();

    // Points gained per upgrade level before star upgrades (home 20, metal 35, thorn 30).
    static int DefensePerLevel(DEFENSE _defense);
};

}  // namespace lb
