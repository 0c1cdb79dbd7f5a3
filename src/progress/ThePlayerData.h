#pragma once
// The one record of the player's progress. TheDataManager owns it, saves it whole and hands it
// out; screens and battle code change it in place. Field order is the save file's element order.
#include <vector>

#include "core/TheEnumManager.h"
#include "progress/DeData.h"
#include "progress/EntryList.h"
#include "progress/SuData.h"
#include "progress/Updata.h"
#include "progress/WeData.h"

namespace lb {

class ThePlayerData {
public:
    DIFFICUFT CURRENT_DIFFICUFT = DIFFICUFT::easy;  // difficulty of the next battle
    bool bFirstGame = false;                        // stored only
    int iCurrentLevel = 0;                          // zero-based level of the next battle
    int iGem = 200;
    std::vector<int> LIST_STAR;                     // entry i: star value of level i
    EntryList<WeData> LIST_WEAPON;
    EntryList<DeData> LIST_DEFENSE;
    EntryList<Updata> LIST_UPGRADE;
    EntryList<SuData> LIST_SUPPORT;
    int iCurrentDay = -1;                           // last check-in day claimed, -1 for none
    int iCheckInDay = 0;                            // date of the last claim
    int iCheckInMonth = 0;
    int iCheckInYear = 0;

    bool operator==(const ThePlayerData&) const = default;

    // Star value of a level, -1 when it has never been won.
    int GetStar(int _level) const;
    // Raises a level's star value (never lowers it); a level past the end is appended.
    void SetStar(int _level, int _star);
    int GetTotalStar() const;
    // Number of levels won at least once.
    int GetTotalPlayerLevel() const;
    bool IsUnlockLevel(DIFFICUFT _difficuft, int _level) const;

    // The entry itself (changes go into the record), or nullptr when there is none.
    WeData* GetWeapon(WEAPON _weapon);
    DeData* GetDefense(DEFENSE _defense);
    Updata* GetUpgarde(KIND_OF_UPGRADE _upgrade);
    SuData* GetSupport(SUPPORT _support);
    const WeData* GetWeapon(WEAPON _weapon) const;
    const DeData* GetDefense(DEFENSE _defense) const;
    const Updata* GetUpgarde(KIND_OF_UPGRADE _upgrade) const;
    const SuData* GetSupport(SUPPORT _support) const;

    // Whether a check-in reward is due today; when it is, records the claim. The track has no
    // end: the popup starts it over after its last day, so every day stays claimable.
    bool IsReadyToGetCheckIn();

    static int GetCurrentDay();
    static int GetCurrentMonth();
    static int GetCurrentYear();
};

}  // namespace lb
