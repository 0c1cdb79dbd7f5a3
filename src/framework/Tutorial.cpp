#include "framework/Tutorial.h"

#include "framework/StepTutorial.h"
#include "framework/TheTutorialManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lb {

void Tutorial::SetCompleted(bool _completed) {
    bCompleted = _completed;
    if (objGroup) objGroup->SetActive(!_completed);
}

void Tutorial::NextStep() {
    Log::Debug("NEXT");
    ++iCurrentStepIndex;
    TheTutorialManager* manager = TheTutorialManager::Instance;
    if (iCurrentStepIndex == static_cast<int>(LIST_STEP.size())) {
        // The step that just ended is this tutorial's own; marking this one (not whatever step is
        // current) also ends a tutorial whose last step was superseded before it showed.
        bCompleted = true;
        if (manager) manager->CURRENT_STEP_TUTORIAL = nullptr;
        if (objGroup) objGroup->SetActive(false);
        return;
    }
    for (int k = 0; k < static_cast<int>(LIST_STEP.size()); ++k) {
        StepTutorial* step = LIST_STEP[static_cast<size_t>(k)];
        if (!step) continue;
        if (k == iCurrentStepIndex && manager)
            manager->SetActive(step->gameObject, true, step->fTimeDelay);
        else
            step->gameObject->SetActive(false);
    }
}

}  // namespace lb
