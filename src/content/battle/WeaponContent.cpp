/*
 * Calls the soldier, projectile and defense registrations one after another and keeps no state of
 * its own.
 */
#include "content/battle/WeaponContent.h"

#include "content/battle/DefenseTemplates.h"
#include "content/battle/ProjectileTemplates.h"
#include "content/battle/SoldierTemplates.h"

namespace lb {

void RegisterWeaponContent() {
    RegisterSoldierTemplates();
    RegisterProjectileTemplates();
    RegisterDefenseTemplates();
}

}  // namespace lb
