#include "progress/DefenseData.h"

namespace lb {

int DefenseData::DefensePerLevel(DEFENSE _defense) {
    switch (_defense) {
        case DEFENSE::home: return 20;
        case DEFENSE::metal: return 35;
        case DEFENSE::thorn: return 30;
    }
    return 0;
}

}  // namespace lb
