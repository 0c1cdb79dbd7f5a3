#pragma once
// The electric gun's arc: one straight two-point line shown for 0.05 s, alternating two looks.
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class LineRenderer;
class Sprite;

class ElectricLine : public Component {
public:
    LineRenderer* line_renderer = nullptr;
    const Sprite* maThunder1 = nullptr;
    const Sprite* maThunder2 = nullptr;
    int iIndexOfMaterial = 1;   // which look comes next

    static constexpr float kShowTime = 0.05f;

    void Shot(Vec3 _start, Vec3 _target);
    void ShowThunder();
    void HideThunder();

protected:
    // When created: finds its line.
    void Awake() override;
    // On every activation: starts hidden.
    void OnEnable() override;
    // On deactivation: a pending hide is dropped (the line is hidden anyway).
    void OnDisable() override;
};

}  // namespace lb
