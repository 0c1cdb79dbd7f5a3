#pragma once
// Definition of one of the player's guns: its hand, ballistics, damage per upgrade level,
// magazine, ammunition shop and unlock rule. Its live state lives in the player record.
#include <string>
#include <vector>

#include "core/TheEnumManager.h"
#include "platform/Math.h"
#include "progress/WeData.h"

namespace lb {

class GunData {
public:
    static constexpr int kDamageLevels = 7;   // one damage per ITEM_LEVEL
    static constexpr int kUpgradeSteps = 6;   // level_1 -> level_2 ... level_6 -> level_7

    // Authored starting state; a new player record entry is copied from it.
    using OriginalData = WeData;

    WeData ORIGINAL_DATA;
    WeData* m_data = nullptr;        // the record's entry once bound; not owned
    std::string strNAME;
    std::string objPrefabHand;       // hand template, "Templates/Hands/<hand class>/<weapon>"
    std::string sprIcon, sprIcon_gray;
    std::string spriteOfWeaponShell;  // magazine display
    std::string sprBullet;
    Vec2 vScaleOfBullet{1, 1};
    float fRangeOfBullet = 1.0f;     // radius of effect where a shot lands, world units
    float fTimeloadOrBullet = 1.0f;  // shot interval and loading wait, seconds
    std::vector<int> LIST_DAMAGE;    // damage of one shot for level_1..level_7
    int iBulletInEachGroup = 0;      // authored only
    int iMaxAmmo = 0;
    int iAmmoToBuy = 0;
    int iAmmoInMagazine = 0;         // magazine capacity
    int iPriceToBuyAmmo = 0;
    bool bIsOnlyCoinUnlock = false;  // unlocks only with gems, never by levels won
    int iLevelToUnlock = 0;          // levels won at which it unlocks by itself
    int iPriceToUnlock = 0;
    std::vector<int> LIST_UPGRADE_PRICE;  // gems to go from level_1..level_6 to the next

    WeData* DATA() const { return m_data; }
    void DATA(WeData* _data) { m_data = _data; }

    // Binds the definition to the player record of TheDataManager: the record's entry for this
    // weapon when there is one, else a new entry copied from ORIGINAL_DATA (no rounds in the
    // magazine) appended to the record. An equipped weapon joins TheWeaponManager's equipped
    // list. Run only by TheWeaponManager::Init.
    void Init();

    // Damage of one shot at `_level` with the active weapon upgrades (5 %, then 10 %), each
    // step in single precision truncated towards zero; 0 for a level without a damage.
    int GetDamage(ITEM_LEVEL _level) const;
    // Owned. Setting true on a locked weapon first shows its unlock reward.
    bool bUNLOCKED() const;
    void bUNLOCKED(bool _value);
    // Unlocks by levels won (never a gem-only weapon) and saves the record.
    void CheckUnlockWithLevel();

    // Gems to go from `_level` to the next level; 0 at level_7 (or for a level with no price).
    int GetPriceToUpgrade(ITEM_LEVEL _level) const;

    // The hand class named in objPrefabHand ("Gun_Shotgun" ...); empty when the path has none.
    std::string HandClass() const;
};

}  // namespace lb
