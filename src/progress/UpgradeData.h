#pragma once
// Definition of one star-priced upgrade: its star cost, texts and icons. Whether it is active
// lives in the player record.
#include <string>

#include "core/TheEnumManager.h"
#include "progress/Updata.h"

namespace lb {

class UpgradeData {
public:
    // Authored starting state; a new player record entry is copied from it.
    using OriginalData = Updata;

    Updata ORIGINAL_DATA;
    // The definition's own copy of its state; the active flag itself is read and written
    // through the player record (bEQUIPED).
    Updata m_Data;
    int iStar = 0;                   // stars it takes from the budget while active
    std::string strName, strContent;
    std::string sprIcon, sprIcon_gray;   // active, inactive

    const Updata& DATA() const { return m_Data; }
    void DATA(const Updata& _data) { m_Data = _data; }

    // Whether the upgrade is active, read from and written to the player record's entry of
    // TheDataManager (false, and writes ignored, while the record has none).
    bool bEQUIPED() const;
    void bEQUIPED(bool _value);
    void Upgrade() { bEQUIPED(true); }
    void Remove() { bEQUIPED(false); }

    // Binds the definition to the player record: a copy of ORIGINAL_DATA, appended to the
    // record when it has no entry for this upgrade, else taking the stored active flag.
    // Run only by TheUpgradeManager::Init.
    void Init();
};

}  // namespace lb
