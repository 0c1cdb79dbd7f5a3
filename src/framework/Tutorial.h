#pragma once
// One tutorial of the tutorial system: its overlay group and its steps, shown one after another.
// Its step index only grows, so within a run a tutorial plays through once.
#include <vector>

#include "core/EnumInfo.h"

namespace lb {

class GameObject;
class StepTutorial;

// Which tutorial.
LB_ENUM(TUTORIAL, none, check_in, level_selection, gameplay, weapon, equip_fn90);

class Tutorial {
public:
    TUTORIAL eTutorial = TUTORIAL::none;
    GameObject* objGroup = nullptr;      // the overlay group; hidden once the tutorial is done
    bool bCompleted = false;             // lives only in memory
    std::vector<StepTutorial*> LIST_STEP;  // in order
    int iCurrentStepIndex = -1;          // -1 before the first step

    // Stores the flag; shows the group when false, hides it when true.
    void SetCompleted(bool _completed);
    // Moves to the next step: it shows after its own delay (game time) and every other step goes
    // at once; past the last step the tutorial is done and its group hidden.
    void NextStep();
};

}  // namespace lb
