#pragma once
// The values the data manager's scene sets: how many levels are playable, the build mode and
// the key text of the save-file cipher.
#include <string>

#include "core/TheEnumManager.h"

namespace lb {

class GameConfig {
public:
    int TOTAL_LEVEL_IN_GAME = 0;
    MODE eMode = MODE::Release;
    std::string KEY_FOR_ENCRYPTION;  // its first 16 bytes are the AES key; files need the same text
    std::string strLinkReport;       // the page the bug-report button opens
};

}  // namespace lb
