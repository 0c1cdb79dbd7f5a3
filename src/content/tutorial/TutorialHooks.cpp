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
    ServiceHooks::isTutorialPending = [](const std::string& _tutorial) {
        TheTutorialManager* tm = TheTutorialManager::Instance;
        const auto kind = EnumParse<TUTORIAL>(_tutorial);
        if (!tm || !kind) return false;
        const Tutorial* t = tm->GetTutorial(*kind);
        return t && !t->bCompleted;
    };
}

}  // namespace lb
