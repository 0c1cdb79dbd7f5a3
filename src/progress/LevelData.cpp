#include "progress/LevelData.h"

namespace lb {

bool LevelData::Zombie::SameConfig(const Zombie& other) const {
    return ZOMBIE == other.ZOMBIE && eHat == other.eHat && fPercent_HasHat == other.fPercent_HasHat &&
           eWeapon == other.eWeapon && fPercent_HasWeapon == other.fPercent_HasWeapon &&
           eShield == other.eShield && fPercent_HasShield == other.fPercent_HasShield;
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
