#pragma once
// Definition of one zombie kind: what the pools copy, how tough it is and how it attacks.
#include <string>

#include "core/TheEnumManager.h"

namespace lb {

class ZombieData {
public:
    // Per-wave hit-point step and base multiplier for each difficulty.
    static constexpr float BienThien_EASY = 2.0f;
    static constexpr float BienThien_NORMAL = 3.0f;
    static constexpr float BienThien_HARD = 5.0f;
    static constexpr float fDistanceBaseHp_Easy = 1.0f;
    static constexpr float fDistanceBaseHp_Normal = 1.5f;
    static constexpr float fDistanceBaseHp_Nightmare = 2.0f;

    std::string strName;
    ZOMBIE eZombie = ZOMBIE::zombie_1;
    bool bIsFlying = false;
    std::string objPrefab;            // object template path of the zombie body
    bool bIsBoss = false;
    bool bCanShot = false;            // authored only; shooting comes with the flyer and boss bodies
    int iHpBase = 1;
    float fSpeed = 1.0f;              // units per second before upgrades and the spawn's random factor
    float fDamage = 0.0f;             // one attack, before upgrades and a hand weapon
    float fReloadAttackTime = 1.0f;   // seconds between two attacks
    float fBienThien = BienThien_EASY;          // overwritten by GetHp with the difficulty's step
    float fDistanceBaseHp = fDistanceBaseHp_Easy;  // overwritten by GetHp with the difficulty's multiplier

    // Hit points of a spawn on level `_currenLevel` (1-based) in wave `_currentWave` (0-based).
    // The difficulty is passed in; the battle reads it from the player record. Bosses ignore
    // level and wave. Remembers the step and multiplier used, as the kind has always done; a
    // value outside the three difficulties reuses the remembered pair.
    int GetHp(int _currenLevel, int _currentWave, DIFFICUFT _difficuft);
    // The same on the difficulty of the player record (easy without a data manager).
    int GetHp(int _currenLevel, int _currentWave);
    // Walking speed after the zombie speed upgrades.
    float GetSpeed() const;
    // Attack damage after the zombie damage upgrade.
    float GetDamage() const;
};

}  // namespace lb
