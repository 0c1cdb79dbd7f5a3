#pragma once
// The bazooka: a rocket that flies an authored arc of waypoints and ends on the touched point.
#include <vector>

#include "battle/HandOfWeapon.h"

namespace lb {

class Gun_Bazoka : public HandOfWeapon {
public:
    GameObject* objBullet = nullptr;          // the rocket just fired
    Transform* GROUP_PATH_FAR = nullptr;      // markers for targets right of kFarX
    Transform* GROUP_PATH_NEAR = nullptr;
    Transform* GROUP_PATH_CLOSER = nullptr;   // markers for targets left of kCloserX
    std::vector<Vec2> LIST_PATH;
    int iTotalFar = 0, iTotalNear = 0, iTotalCloser = 0;

    static constexpr float kFarX = 5.7f;
    static constexpr float kCloserX = 0.5f;
    static constexpr float kDeshotDelay = 0.05f;

    void Init() override;
    // Schedules the real shot a moment later (the launch follows the recoil).
    void Shot() override;
    void Deshot();
    // The waypoints for a target: the chosen group's markers, the last one replaced by it.
    void UpdateRoad(Vec2 _target);
};

}  // namespace lb
