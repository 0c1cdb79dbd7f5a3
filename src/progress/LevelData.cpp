/*
 * Answers two questions about a level: whether a spawn of a listed kind wears its hat, weapon or
 * shield, and which record describes a kind. The three equipment tests share one helper and one
 * stored draw, so each new draw replaces the last.
 */
#include "progress/LevelData.h"

#include "platform/Random.h"

namespace lb {

bool LevelData::Zombie::Test(bool _empty, float _percent) {
    // Leaving before the draw means an absent item uses up no random number.
    if (_empty) return false;
    if (_percent == 1.0f) return true;
    _randomValue = Random::value();
    return _randomValue <= _percent;
}

bool LevelData::Zombie::IsHat() { return Test(eHat == HAT_OF_ZOMBIE::NO_HAT, fPercent_HasHat); }
bool LevelData::Zombie::IsWeapon() { return Test(eWeapon == WEAPON_OF_ZOMBIE::NO_WEAPON, fPercent_HasWeapon); }
bool LevelData::Zombie::IsShield() { return Test(eShield == SHIELD_OF_ZOMBIE::NO_SHIELD, fPercent_HasShield); }

bool LevelData::Zombie::SameConfig(const Zombie& other) const {
    return ZOMBIE == other.ZOMBIE && eHat == other.eHat && fPercent_HasHat == other.fPercent_HasHat &&
           eWeapon == other.eWeapon && fPercent_HasWeapon == other.fPercent_HasWeapon &&
           eShield == other.eShield && fPercent_HasShield == other.fPercent_HasShield;
}

const LevelData::Zombie* LevelData::GetZombie(lb::ZOMBIE _zombie) const {
    // The returned pointer aims into the vector, so adding or removing records can invalidate it.
    for (const Zombie& z : LIST_ZOMBIE_IN_LEVEL)
        if (z.ZOMBIE == _zombie) return &z;
    return nullptr;
}

LevelData::Zombie* LevelData::GetZombie(lb::ZOMBIE _zombie) {
    for (Zombie& z : LIST_ZOMBIE_IN_LEVEL)
        if (z.ZOMBIE == _zombie) return &z;
    return nullptr;
}

}  // namespace lb
