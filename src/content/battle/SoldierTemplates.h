#pragma once
// The soldier and the ten weapon hands, built from the cut-out rigs in assets/anim:
//   "Templates/Soldier"                     body, throwing arm, the loadout's mount
//   "Templates/Hands/<hand class>/<weapon>" one per GunData (its objPrefabHand)
// The soldier stands at (-7.3, 0); hands are parented to its body by the loadout.
namespace lb {

inline constexpr float kSoldierX = -7.3f;
inline constexpr float kSoldierStartY = 0.0f;

void RegisterSoldierTemplates();

}  // namespace lb
