#pragma once
// The tutorial system's object template: the tutorial manager, a canvas over the popups and one
// overlay group per tutorial with its steps. The data manager creates it for a player without
// stars from the resource path below.
#include <string>
#include <vector>

#include "framework/Tutorial.h"
#include "framework/TutorialPointer.h"
#include "platform/Math.h"

namespace lb {

inline constexpr const char* kTutorialSystemTemplate = "Templates/TutorialSystem";
inline constexpr int kTutorialSortingOrder = 300;  // over the popup canvas

// One authored step: the control to press (a path of object names, see TutorialPointer), its line
// of text and its delay in game seconds.
struct TutorialStepContent {
    std::string target;
    std::string text;
    float delay = 0;
    TutorialPointer::NOTE_SIDE side = TutorialPointer::NOTE_SIDE::automatic;
};

struct TutorialContent {
    TUTORIAL eTutorial = TUTORIAL::none;
    std::vector<TutorialStepContent> steps;
};

// The game's tutorials in LIST_TUTORIAL order; the last one is the final tutorial.
const std::vector<TutorialContent>& GameTutorials();

// Registers the template under kTutorialSystemTemplate with the game's tutorials, or with
// `_tutorials` when given (tests and tools), and connects the screens' gate to the system.
void RegisterTutorialSystemTemplate();
void RegisterTutorialSystemTemplate(std::vector<TutorialContent> _tutorials);

}  // namespace lb
