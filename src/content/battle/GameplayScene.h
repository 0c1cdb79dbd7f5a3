#pragma once
// The battle scene "Gameplay": camera, pools, effects, sprites, zombie manager, the home line,
// the soldier, the start target, the support manager and the controller with its HUD. The
// level object itself is created by the controller when the scene starts.
#include <array>
#include <utility>

#include "core/TheEnumManager.h"

namespace lb {

inline constexpr const char* kGameplayScene = "Gameplay";

// Copies each pool holds from the start: enough for a heavy battle (damage numbers and ice
// blocks come by the hundred when a crowd is hit), so growth stays rare.
int PoolSize(POOLING_OBJECT _kind);
// The template each pooled kind is copied from.
const char* PoolTemplatePath(POOLING_OBJECT _kind);

void BuildGameplayScene();

// Every battle template (weapons side, zombies side, effects); the scene registry calls it.
void RegisterBattleContent();

}  // namespace lb
