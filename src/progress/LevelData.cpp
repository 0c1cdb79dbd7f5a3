#include "progress/LevelData.h"

#include "platform/Random.h"

namespace lb {

bool LevelData::Zombie::SameConfig(const Zombie& other) const {
    return ZOMBIE == other.ZOMBIE && eHat == other.eHat && fPercent_HasHat == other.fPercent_HasHat &&
           eWeapon == other.eWeapon && fPercent_HasWeapon == other.fPercent_HasWeapon &&
           eShield == other.eShield && fPercent_HasShield == other.fPercent_HasShield;
}

namespace {
bool Draw(float _percent, float& _randomValue) {
    if (_percent == 1.0f) return true;
    _randomValue = Random::Range(0.0f, 1.0f);
    return _randomValue <= _percent;
}
}  // namespace

bool LevelData::Zombie::IsHat() {
    if (eHat == HAT_OF_ZOMBIE::NO_HAT) return false;
    return Draw(fPercent_HasHat, _randomValue);
}

bool LevelData::Zombie::IsWeapon() {
    if (eWeapon == WEAPON_OF_ZOMBIE::NO_WEAPON) return false;
    return Draw(fPercent_HasWeapon, _randomValue);
}

bool LevelData::Zombie::IsShield() {
    if (eShield == SHIELD_OF_ZOMBIE::NO_SHIELD) return false;
    return Draw(fPercent_HasShield, _randomValue);
}

const LevelData::Zombie* LevelData::GetZombie(lb::ZOMBIE _zombie) const {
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
