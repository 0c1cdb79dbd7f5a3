#pragma once
// Every template of the weapons side of the battle: soldier and hands, projectiles, defenses.
// Run once at start-up, after the render loaders are installed.
namespace lb {

void RegisterWeaponContent();

}  // namespace lb
