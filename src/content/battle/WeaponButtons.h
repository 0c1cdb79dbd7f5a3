#pragma once
// The battle's weapon bar: `slots` weapon-choice buttons stacked downwards from the top of
// `panel` (the HUD's weapon panel), one per position of the equipped list. Slots without a
// weapon hide themselves; the first selects its weapon 0.2 s after the battle starts; the
// number keys 1-9 press them.
namespace lb {

class Transform;

inline constexpr float kWeaponSlotSize = 132;     // reference pixels
inline constexpr float kWeaponSlotSpacing = 150;

void BuildWeaponButtons(Transform* panel, int slots);

}  // namespace lb
