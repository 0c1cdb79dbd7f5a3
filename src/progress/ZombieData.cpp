#include "progress/ZombieData.h"

namespace lb {

int ZombieData::GetHp(int _currenLevel, int _currentWave, DIFFICUFT _difficuft) {
    if (bIsBoss) {
        switch (_difficuft) {
            case DIFFICUFT::easy: return iHpBase;
            case DIFFICUFT::normal: return static_cast<int>(static_cast<float>(iHpBase) * 1.5f);
            case DIFFICUFT::nightmare: return iHpBase * 2;
        }
        return iHpBase;
    }
    switch (_difficuft) {
        case DIFFICUFT::easy:
            fBienThien = BienThien_EASY;
            fDistanceBaseHp = fDistanceBaseHp_Easy;
            break;
        case DIFFICUFT::normal:
            fBienThien = BienThien_NORMAL;
            fDistanceBaseHp = fDistanceBaseHp_Normal;
            break;
        case DIFFICUFT::nightmare:
            fBienThien = BienThien_HARD;
            fDistanceBaseHp = fDistanceBaseHp_Nightmare;
            break;
    }
    // Single precision, as every other game formula, truncated towards zero.
    const float hp = fBienThien * static_cast<float>(_currentWave) + 8.0f * static_cast<float>(_currenLevel) +
                     fDistanceBaseHp * static_cast<float>(iHpBase);
    return static_cast<int>(hp);
}

}  // namespace lb
