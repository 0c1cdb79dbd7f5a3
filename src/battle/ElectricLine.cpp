/*
 * Shows a line between two points and hides it again through a delayed call, with Shot setting the
 * look, the end points and the timer in turn.
 */
#include "battle/ElectricLine.h"

#include "platform/GameObject.h"
#include "platform/LineRenderer.h"

namespace lb {

void ElectricLine::Awake() {
    if (!line_renderer) line_renderer = gameObject->GetComponent<LineRenderer>();
}

void ElectricLine::OnEnable() {
    if (line_renderer) line_renderer->SetEnabled(false);
}

void ElectricLine::OnDisable() { CancelInvoke(&ElectricLine::HideThunder); }

void ElectricLine::Shot(Vec3 _start, Vec3 _target) {
    ShowThunder();
    if (line_renderer) {
        line_renderer->SetPositionCount(2);
        line_renderer->SetPosition(0, _start);
        line_renderer->SetPosition(1, _target);
    }
    // A new shot keeps the arc for its own full time.
    CancelInvoke(&ElectricLine::HideThunder);
    Invoke(&ElectricLine::HideThunder, kShowTime);
}

void ElectricLine::ShowThunder() {
    const Sprite* look = iIndexOfMaterial == 1 ? maThunder1 : maThunder2;
    // The index flips even without a line, and names the look of the next shot: from 1 the looks
    // run maThunder1, maThunder2, maThunder1.
    iIndexOfMaterial = iIndexOfMaterial == 1 ? 2 : 1;
    if (!line_renderer) return;
    line_renderer->sprite = look;
    line_renderer->SetEnabled(true);
}

void ElectricLine::HideThunder() {
    if (line_renderer) line_renderer->SetEnabled(false);
}

}  // namespace lb
