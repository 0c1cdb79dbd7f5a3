/*
 * Computes a zombie's hit points, speed and damage from its authored values. Hit points depend on
 * difficulty, and for ordinary zombies on level and wave too, while speed and damage are lowered
 * by the active upgrades. Those upgrades are queried on each call, so a change takes effect at the
 * next call and the authored fields stay untouched.
 */
#include "progress/ZombieData.h"

#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"

namespace lb {

int ZombieData::GetHp(int _currenLevel, int _currentWave, DIFFICUFT _difficuft) {
    if (bIsBoss) {
        switch (_difficuft) {
            case DIFFICUFT::easy: return iHpBase;
            // Truncated towards zero: a base of 25 gives 37.5 and so 37.
            case DIFFICUFT::normal: return static_cast<int>(static_cast<float>(iHpBase) * 1.5f);
            case DIFFICUFT::nightmare: return iHpBase * 2;
        }
        // A boss with any other difficulty value gets the easy amount. The boss branch returns
        // before the remembered step and multiplier are touched.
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
    // On normal, level 3, wave 2 and a base of 10 give 3 * 2 + 8 * 3 + 1.5 * 10 = 45.
    return static_cast<int>(hp);
}

namespace {
// A missing manager or definition counts as inactive, which leaves the authored values in force.
bool Active(KIND_OF_UPGRADE _upgrade) {
    if (!TheUpgradeManager::Instance) return false;
    const UpgradeData* u = TheUpgradeManager::Instance->GetUpgrade(_upgrade);
    return u && u->bEQUIPED();
}
}  // namespace

int ZombieData::GetHp(int _currenLevel, int _currentWave) {
    const DIFFICUFT d =
        TheDataManager::Instance ? TheDataManager::Instance->thisPlayerData.CURRENT_DIFFICUFT : DIFFICUFT::easy;
    return GetHp(_currenLevel, _currentWave, d);
}

float ZombieData::GetSpeed() const {
    float speed = fSpeed;
    if (Active(KIND_OF_UPGRADE::zombie_all_speed10)) speed *= 0.9f;
    // Exactly one of the two kind-specific upgrades can apply to a zombie, and it multiplies with
    // the general one: a speed of 1 with both active becomes 0.9 * 0.8 = 0.72.
    if (Active(bIsFlying ? KIND_OF_UPGRADE::zombie_airforce_speed20 : KIND_OF_UPGRADE::zombie_infantry_speed20))
        speed *= 0.8f;
    return speed;
}

float ZombieData::GetDamage() const {
    float damage = fDamage;
    if (Active(KIND_OF_UPGRADE::zombie_damage20)) damage *= 0.8f;
    return damage;
}

}  // namespace lb
