/*
 * Tests whether the pointer lies on the spot a tutorial step waits for, and reports the step to
 * the tutorial manager as it is shown and destroyed.
 */
#include "framework/StepTutorial.h"

#include <vector>

#include "framework/TheTutorialManager.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Physics2D.h"

namespace lb {

bool StepTutorial::IsRightInputPos() {
    _ray = {};
    const Camera* cam = Camera::main();
    if (!cam) return false;
    const Vec2 world = cam->ScreenToWorldPoint(Input::pointerPosition());
    static std::vector<Collider2D*> hits;  // reused: the query runs on every gated press
    hits.clear();
    Physics2D::OverlapPointAll(world, hits);
    for (Collider2D* c : hits) {
        if (c->gameObject->tag == kRightSpotTag) {
            _ray = {c, world};
            return true;
        }
    }
    // Without a tagged collider the first other hit is kept, so a filled _ray does not by itself
    // mean a right spot.
    if (!hits.empty()) _ray = {hits.front(), world};
    return false;
}

void StepTutorial::OnEnable() {
    if (TheTutorialManager::Instance) TheTutorialManager::Instance->CURRENT_STEP_TUTORIAL = this;
}

void StepTutorial::OnDestroy() {
    TheTutorialManager* manager = TheTutorialManager::Instance;
    // A later step may already be current, and its pointer must survive this one.
    if (manager && manager->CURRENT_STEP_TUTORIAL == this) manager->CURRENT_STEP_TUTORIAL = nullptr;
}

}  // namespace lb
