#pragma once
// The defense line's objects and its fires (battlefield atlas):
//   "Templates/Defenses/home", ".../metal", ".../thorn"    (DefenseData.bjPrefab)
//   "Templates/Defenses/FireOfHome_level1" .. "_level3"   (the pooling manager's fire templates)
// The home is part of the battle scene: its builder creates a copy of "Templates/Defenses/home".
namespace lb {

inline constexpr const char* kFireOfHomeTemplates[3] = {"Templates/Defenses/FireOfHome_level1",
                                                        "Templates/Defenses/FireOfHome_level2",
                                                        "Templates/Defenses/FireOfHome_level3"};

void RegisterDefenseTemplates();

}  // namespace lb
