#pragma once
// Definition of one support (grenade, freeze, poison, big bomb): its base effect and its shop.
// The player's count lives in the player record.
#include <string>

#include "core/TheEnumManager.h"
#include "progress/SuData.h"

namespace lb {

class SupportData {
public:
    // Authored starting state; a new player record entry is copied from it.
    using OriginalData = SuData;

    SuData ORIGINAL_DATA;
    SuData* m_data = nullptr;        // the record's entry once bound; not owned
    std::string strName;
    std::string strContent;
    int iPrice = 0;                  // gems for one more use
    std::string sprIcon;
    int iMaxValue = 0;               // most uses the player can own
    float fEffectTime = 0.0f;        // seconds of freeze; number of poison ticks
    float fRange = 0.0f;             // radius of effect, world units
    int iDamage = 0;                 // grenade and big bomb hit; base of each poison tick

    SuData* DATA() const { return m_data; }
    void DATA(SuData* _data) { m_data = _data; }

    // Binds the definition to the player record: its entry for this support, else a copy of
    // ORIGINAL_DATA appended to the record. Run only by TheWeaponManager::Init.
    void Init();

    // Effective values with the active upgrades of this support; damage truncated towards zero.
    float GetTime() const;
    float GetRange() const;
    int GetDamage() const;
};

}  // namespace lb
