/*
 * Starts tutorials from popup, reward and scene events and moves them on by watching pointer
 * releases at the end of each frame. A start first goes through Skip, which ends the current step
 * and any delayed activation, so two tutorials do not overlap. Delayed activations sit in pending_
 * until their routine fires, which is how Skip can cancel them. CURRENT_STEP_TUTORIAL is set by
 * the step overlays themselves and read by both the button gate and the touch watcher.
 */
#include "framework/TheTutorialManager.h"

#include <algorithm>
#include <string>

#include "core/TheEventManager.h"
#include "framework/StepTutorial.h"
#include "framework/TheUiManager.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "progress/TheDataManager.h"

namespace lb {

bool TheTutorialManager::IsCheckRightInput() {
    if (!CURRENT_STEP_TUTORIAL) {
        Log::Debug("NULL - TRUE");
        return true;
    }
    const bool right = CURRENT_STEP_TUTORIAL->IsRightInputPos();
    Log::Debug(right ? "RIGHT POS" : "WRONG POS");
    return right;
}

bool TheTutorialManager::IsCompleted() const {
    // Looks at the last entry alone: earlier tutorials may still be open when this turns true.
    return LIST_TUTORIAL.empty() || LIST_TUTORIAL.back().bCompleted;
}

Tutorial* TheTutorialManager::GetTutorial(TUTORIAL _tut) {
    for (Tutorial& t : LIST_TUTORIAL)
        if (t.eTutorial == _tut) return &t;
    // A found tutorial is returned as a pointer into LIST_TUTORIAL, so it holds only while that
    // vector is not resized.
    return nullptr;
}

void TheTutorialManager::Skip() {
    if (CURRENT_STEP_TUTORIAL)
        if (Tutorial* t = GetTutorial(CURRENT_STEP_TUTORIAL->eTutorial)) t->SetCompleted(true);
    CURRENT_STEP_TUTORIAL = nullptr;
    // A step still waiting for its delay belongs to a tutorial that has started; stopping the wait
    // ends that tutorial as well.
    for (const Pending& p : pending_) {
        StopRoutine(p.routine);
        // A delayed hide is cancelled like the rest but completes nothing; only a step about to be
        // shown marks its tutorial done.
        if (!p.active || !p.obj) continue;
        if (const StepTutorial* step = p.obj->GetComponent<StepTutorial>())
            if (Tutorial* t = GetTutorial(step->eTutorial)) t->SetCompleted(true);
    }
    pending_.clear();
    // Tutorials not done yet keep that state and can start later; only their step objects are
    // hidden.
    for (Tutorial& t : LIST_TUTORIAL) {
        if (t.bCompleted) continue;
        for (StepTutorial* step : t.LIST_STEP)
            if (step) step->gameObject->SetActive(false);
    }
}

void TheTutorialManager::SetActive(GameObject* _obj, bool _active, float _timedelay) {
    if (!_obj) return;
    // The key identifies the request, since one object may have several waiting.
    const uint64_t key = nextKey_++;
    pending_.push_back({key, 0, _obj, _active});
    const RoutineId id = StartRoutine(ieSetActive(key, _obj, _active, _timedelay));
    // The routine id is known only now. Searching by key copes with an entry that is already gone:
    // the loop then finds nothing to fill in.
    for (Pending& p : pending_)
        if (p.key == key) p.routine = id;
}

Routine TheTutorialManager::ieSetActive(uint64_t _key, GameObject* _obj, bool _active, float _timedelay) {
    co_await WaitSeconds(_timedelay);
    // The entry goes before the object changes, so code run by SetActive no longer finds this
    // request pending.
    std::erase_if(pending_, [_key](const Pending& p) { return p.key == _key; });
    _obj->SetActive(_active);
}

void TheTutorialManager::StartTutorial(TUTORIAL _tut) {
    Skip();
    Tutorial* t = GetTutorial(_tut);
    if (!t) {
        // The template must hold every tutorial a trigger can start.
        Log::Debug("TUTORIAL MISSING: " + std::string(EnumName(_tut)));
        return;
    }
    t->NextStep();
}

bool TheTutorialManager::NoStars() {
    // A run without a data manager has no record, so nothing has been won.
    return !TheDataManager::Instance || TheDataManager::Instance->THE_DATA_PLAYER().GetTotalStar() == 0;
}

bool TheTutorialManager::InScene(SCENE _scene) {
    // Without a UI manager the answer is false for every scene, so the triggers that depend on a
    // scene stay quiet.
    return TheUiManager::Instance && TheUiManager::Instance->CURRENT_SCENE == _scene;
}

void TheTutorialManager::HandleShowPopup(POP_UP _popup) {
    switch (_popup) {
        case POP_UP::victory:
        case POP_UP::gameover:
            Skip();
            break;
        case POP_UP::reward:
            // The same popup serves two tutorials: opening it in the Weapon scene starts weapon,
            // closing it in LevelSelection starts level_selection.
            if (InScene(SCENE::Weapon) && NoStars()) StartTutorial(TUTORIAL::weapon);
            break;
        case POP_UP::check_in:
            if (TheDataManager::Instance && TheDataManager::Instance->THE_DATA_PLAYER().iCurrentDay == 0)
                StartTutorial(TUTORIAL::check_in);
            break;
        default:
            break;
    }
}

void TheTutorialManager::HandleHidePopup(POP_UP _popup) {
    if (_popup == POP_UP::reward && InScene(SCENE::LevelSelection) && NoStars())
        StartTutorial(TUTORIAL::level_selection);
}

void TheTutorialManager::HandleGetReward(REWARD _reward) {
    // Unlike the popup and scene triggers, this one does not ask for a record without stars.
    if (_reward == REWARD::unlock_gun_ar15) StartTutorial(TUTORIAL::equip_fn90);
}

void TheTutorialManager::HandeStartNewScene() {
    if (InScene(SCENE::Gameplay) && NoStars()) StartTutorial(TUTORIAL::gameplay);
    // Checked after the possible start, because the Skip inside StartTutorial can complete the
    // last tutorial and so end the system at this same scene start.
    if (IsCompleted()) GameObject::Destroy(gameObject);
}

Routine TheTutorialManager::ieWatchTouch() {
    for (;;) {
        // Waiting at the top of the loop means each continue below still gives up the frame
        // instead of spinning.
        co_await EndOfFrame();
        StepTutorial* step = CURRENT_STEP_TUTORIAL;
        if (!step) continue;
        // A press off the spot ends this frame's check only. Pressed elsewhere in frame 10 and
        // released on the spot in frame 14, the pointer still advances the step, as the release is
        // judged alone.
        if (Input::pointerDown() && !step->IsRightInputPos()) continue;
        if (Input::pointerUp() && step->IsRightInputPos())
            if (Tutorial* t = GetTutorial(step->eTutorial)) t->NextStep();
    }
}

void TheTutorialManager::Awake() {
    // A manager marked destroyed may still be in Instance until its OnDestroy runs, so it must not
    // block its replacement.
    if (!Instance || Instance->gameObject->destroyed()) Instance = this;
}

void TheTutorialManager::OnEnable() {
    TheEventManager::OnShowPopup.Add(this, &TheTutorialManager::HandleShowPopup);
    TheEventManager::OnHidePopup.Add(this, &TheTutorialManager::HandleHidePopup);
    TheEventManager::OnGetReward.Add(this, &TheTutorialManager::HandleGetReward);
    TheEventManager::OnStartNewScene.Add(this, &TheTutorialManager::HandeStartNewScene);
    // Started on each enable, because the routine stops when the object is disabled.
    StartRoutine(ieWatchTouch());
}

// Steps still waiting are dropped here without completing their tutorials, unlike in Skip.
void TheTutorialManager::OnDisable() {
    TheEventManager::OnShowPopup.Remove(this, &TheTutorialManager::HandleShowPopup);
    TheEventManager::OnHidePopup.Remove(this, &TheTutorialManager::HandleHidePopup);
    TheEventManager::OnGetReward.Remove(this, &TheTutorialManager::HandleGetReward);
    TheEventManager::OnStartNewScene.Remove(this, &TheTutorialManager::HandeStartNewScene);
    pending_.clear();  // routines of the object stop with it
}

void TheTutorialManager::Update(float /*dt*/) {
    if (!m_Canvas) return;
    Camera* cam = Camera::main();
    if (m_Canvas->camera != cam) m_Canvas->camera = cam;
}

void TheTutorialManager::OnDestroy() {
    // The replacement may have taken Instance already; the comparison keeps the old manager from
    // clearing it.
    if (Instance == this) Instance = nullptr;
}

}  // namespace lb
