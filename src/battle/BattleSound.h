#pragma once
// Sound effects from battle code: forwards to the sound manager, and skips the sound when the
// scene has none (bare test scenes).
#include "core/TheEnumManager.h"

namespace lb {

class BattleSound {
public:
    static void Play(SOUND _sound);
    static void ZombieGruzz();      // one of the five growls
    static void ZombieExplosion();  // one of the three deaths
    static void ZombieAttack();     // one of the five attack hits

    // Last sound asked for through Play, and how many (tests).
    static inline SOUND lastSound = SOUND::ui_click_next;
    static inline int played = 0;
};

}  // namespace lb
