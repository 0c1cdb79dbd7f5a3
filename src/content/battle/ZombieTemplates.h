#pragma once
// Object templates of the enemy side of a battle, built in code from the data, the rigs and the
// atlases:
//   "Templates/Zombies/<ZOMBIE member>"      every zombie, flyer and boss body (objPrefab of the data)
//   "Levels/Level_<n>"                        every level: backdrop, frame and the trigger box at the line
//   "Templates/Battle/TheZombieManager"       the scene's zombie manager with every kind and shot sprite
//   "Templates/Pool/bullet_of_zombie", "Templates/Pool/bullet_bezier_of_zombie", "Templates/Pool/remove_item"
//   "Templates/Projectiles/boss_mug" | "boss_soldier" | "boss_frog"   the bosses' shots (not pooled)
#include <string>

#include "core/TheEnumManager.h"

namespace lb {

// Registers all of the above (the levels for every level the loaded definitions have).
void RegisterZombieTemplates();

void RegisterZombieBodies();
void RegisterLevelTemplates();
void RegisterEnemyShotTemplates();

// "Templates/Zombies/<member>".
std::string ZombieTemplatePath(ZOMBIE _zombie);
// "Levels/Level_<n>".
std::string LevelTemplatePath(int _level);

}  // namespace lb
