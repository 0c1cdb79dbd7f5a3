#include "battle/BattleSound.h"

#include "framework/TheSoundManager.h"

namespace lb {

// Without a sound manager (a bare test scene) the sound is skipped.
void BattleSound::Play(SOUND _sound) {
    lastSound = _sound;
    ++played;
    if (TheSoundManager::Instance) TheSoundManager::Instance->PlaySound(_sound);
}

void BattleSound::ZombieGruzz() {
    if (TheSoundManager::Instance) TheSoundManager::Instance->ZombieGruzz();
}

void BattleSound::ZombieExplosion() {
    if (TheSoundManager::Instance) TheSoundManager::Instance->ZombieExplosion();
}

void BattleSound::ZombieAttack() {
    if (TheSoundManager::Instance) TheSoundManager::Instance->ZombieAttack();
}

}  // namespace lb
