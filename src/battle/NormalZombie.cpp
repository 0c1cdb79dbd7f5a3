/*
 * Plays the clip that matches a zombie's status on its animator, and does nothing when the zombie
 * has no animator attached.
 */
#include "battle/NormalZombie.h"

#include "platform/Animator.h"
#include "platform/Random.h"

namespace lb {

void NormalZombie::AnimatorPlay(ZOMBIE_STATUS _status) {
    if (!m_animator) return;
    switch (_status) {
        case ZOMBIE_STATUS::moving: m_animator->Play(aniMove, Random::Range(0.0f, 1.0f)); break;
        case ZOMBIE_STATUS::attack: m_animator->Play(aniAttack); break;
        case ZOMBIE_STATUS::die: m_animator->Play(aniDie); break;
    }
}

}  // namespace lb
