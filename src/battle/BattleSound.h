#pragma once
// The battle's way to the sound effects while the sound manager is not part of this build:
// plays "Sounds/<member>" once on an effects source of its own (one persistent object made on
// first use). The zombie picks draw one of their takes at random.
#include "core/TheEnumManager.h"

namespace lb {

class BattleSound {
public:
    static void Play(SOUND _sound);
    static void ZombieGruzz();      // one of the five growls
    static void ZombieExplosion();  // one of the three deaths
    static void ZombieAttack();     // one of the five attack hits

    // Last sound asked for (tests and the record/replay check).
    static inline SOUND lastSound = SOUND::ui_click_next;
    static inline int played = 0;
};

}  // namespace lb
