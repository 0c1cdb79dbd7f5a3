#include "content/tutorial/TutorialHooks.h"

#include <string>

#include "framework/TheTutorialManager.h"
#include "screens/ServiceHooks.h"

namespace lb {

void InstallTutorialHooks() {
    ServiceHooks::isCheckRightInput = [] {
        TheTutorialManager* tm = TheTutorialManager::Instance;
        return !tm || tm->IsCheckRightInput();
    };
    // Not begun means its trigger has not come, and may never come in this run (a second run
    // without stars finds the FN P90 unlocked already): nothing waits for such a tutorial.
    ServiceHooks::isTutorialRunning = [](const std::string& _tutorial) {
        TheTutorialManager* tm = TheTutorialManager::Instance;
        const auto kind = EnumParse<TUTORIAL>(_tutorial);
        if (!tm || !kind) return false;
        const Tutorial* t = tm->GetTutorial(*kind);
        return t && t->iCurrentStepIndex >= 0 && !t->bCompleted;
    };
}

}  // namespace lb
