#pragma once
// The electric gun: an instant arc from the muzzle; the damage lands at once at its end.
#include <string>

#include "battle/HandOfWeapon.h"

namespace lb {

class ElectricLine;

class Gun_Electric : public HandOfWeapon {
public:
    std::string objElectricLine;           // arc template; its copy is made at Init
    GameObject* objElectricLineCopy = nullptr;
    ElectricLine* line_renderer = nullptr;  // the copy's arc
    Vec3 vPosStart{};
    Vec3 vTargetOfBullet{};

    static constexpr float kArcDepth = -40.0f;

    void Init() override;
    void Shot() override;
};

}  // namespace lb
