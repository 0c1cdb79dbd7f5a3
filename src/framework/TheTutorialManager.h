#pragma once
// Leads a new player (no star won yet) through the first steps: the first check-in, choosing a
// level, the armory and the first battle. It starts a tutorial when certain popups open or close
// or a certain scene starts, moves to the next step on a tap that ends on the highlighted spot,
// and, while a step shows, lets the screens refuse every press that is not on that spot.
//
// It lives on the tutorial system object, which the data manager creates for a record without
// stars; the object survives scene loads and removes itself at the first scene start after the
// last tutorial of LIST_TUTORIAL is done.
#include <cstdint>
#include <vector>

#include "core/TheEnumManager.h"
#include "framework/Tutorial.h"
#include "platform/Component.h"

namespace lb {

class Canvas;
class StepTutorial;

class TheTutorialManager : public Component {
public:
    static inline TheTutorialManager* Instance = nullptr;

    // ---- set in the template -------------------------------------------------------------------
    std::vector<Tutorial> LIST_TUTORIAL;  // every tutorial; the last entry is the final one
    Canvas* m_Canvas = nullptr;           // the overlays' canvas; it follows the main camera

    // ---- state ---------------------------------------------------------------------------------
    // The step overlay that last became active; cleared by Skip and when a tutorial ends.
    StepTutorial* CURRENT_STEP_TUTORIAL = nullptr;

    // The gate of the screens' buttons: true with no step current, otherwise whether the pointer
    // is on the current step's spot.
    bool IsCheckRightInput();
    // Whether a step is current.
    bool IsConducting() const { return CURRENT_STEP_TUTORIAL != nullptr; }
    // Whether the last tutorial of the list is done (an empty list has nothing left to do).
    bool IsCompleted() const;
    // The first tutorial of that kind, or none.
    Tutorial* GetTutorial(TUTORIAL _tut);
    // Ends whatever shows: the current step's tutorial is done, and so is one whose first step was
    // still on its way (it would otherwise pop up over the tutorial that replaced it).
    void Skip();
    // Sets `_obj` active or inactive after `_timedelay` seconds of game time.
    void SetActive(GameObject* _obj, bool _active, float _timedelay);
    // Skip, then the next step of that tutorial.
    void StartTutorial(TUTORIAL _tut);

    // ---- event handlers ------------------------------------------------------------------------
    void HandleShowPopup(POP_UP _popup);
    void HandleHidePopup(POP_UP _popup);
    void HandleGetReward(REWARD _reward);
    void HandeStartNewScene();

protected:
    // When created: becomes Instance unless a live one is set (a system being destroyed by a
    // reset gives way to its replacement).
    void Awake() override;
    // Subscribes to the popup, reward and scene events and starts watching the taps.
    void OnEnable() override;
    void OnDisable() override;
    // Every frame: the overlays' canvas takes the current main camera, so that its spots lie
    // where that camera sees the pointer.
    void Update(float dt) override;
    void OnDestroy() override;

private:
    // A step's activation on its way.
    struct Pending {
        uint64_t key = 0;
        RoutineId routine = 0;
        GameObject* obj = nullptr;
        bool active = false;
    };

    Routine ieSetActive(uint64_t _key, GameObject* _obj, bool _active, float _timedelay);
    // At the end of every frame, after the screens handled the press: a release on the current
    // step's spot moves its tutorial on. Judged there so that the press that advances a step is
    // still allowed by the gate of the control under it.
    Routine ieWatchTouch();
    static bool NoStars();
    static bool InScene(SCENE _scene);

    std::vector<Pending> pending_;
    uint64_t nextKey_ = 1;
};

}  // namespace lb
