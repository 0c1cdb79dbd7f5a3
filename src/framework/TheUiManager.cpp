/*
 * Swaps scenes behind a loading cover, switches popups on and off, and letterboxes the popup
 * canvas's camera. Showing and hiding use the enum value as an index into LIST_POP_UP. LoadScene
 * updates CURRENT_SCENE and bLoadingScene at once and leaves the slow part to a routine;
 * CURRENT_SCENE in turn decides whether battle popups may show. SetCameraForPopupCanvas binds a
 * camera, and Update refits it when the window differs from the size Fit stored.
 */
#include "framework/TheUiManager.h"

#include <string>

#include "core/TheEventManager.h"
#include "framework/Loading.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SingleInstance.h"
#include "platform/Time.h"

namespace lb {

namespace {

bool BattleOnly(POP_UP p) { return p == POP_UP::pause || p == POP_UP::victory || p == POP_UP::gameover; }

}  // namespace

void TheUiManager::Awake() {
    if (!KeepFirstInstanceForRun(Instance, this)) return;
    kept_ = true;
    iTotalPopup = static_cast<int>(LIST_POP_UP.size());
}

void TheUiManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the kept instance.
    if (Instance == this) Instance = nullptr;
}

// ---- popups --------------------------------------------------------------------------------------

void TheUiManager::ShowPopup(POP_UP _popup) {
    // Judged at the moment of showing, so a delayed popup is tested against the scene current when
    // its delay ends.
    if (CURRENT_SCENE != SCENE::Gameplay && BattleOnly(_popup)) return;
    const size_t index = EnumIndex(_popup);
    if (index >= LIST_POP_UP.size() || !LIST_POP_UP[index].objPopup) {
        Log::Debug("UI: no popup object for " + std::string(EnumName(_popup)));
        return;
    }
    GameObject* obj = LIST_POP_UP[index].objPopup;
    // Activation comes before ordering: the loading cover then finds itself showing in
    // BringToFront and goes last.
    obj->SetActive(true);
    BringToFront(obj);
    // Posted last, so listeners find the popup active and in place; showing one that is already up
    // posts again.
    if (_popup != POP_UP::loading) TheEventManager::PostEvent_OnShowPopup(_popup);
}

// While the cover is hidden the slot comes from the count taken in Awake: 8 entries give index 7.
void TheUiManager::BringToFront(GameObject* obj) const {
    // Once the cover stays up after the first load, each popup goes over it.
    if (isShowing(POP_UP::loading))
        obj->transform.SetAsLastSibling();
    else
        obj->transform.SetSiblingIndex(iTotalPopup - 1);
}

void TheUiManager::ShowPopup(POP_UP _popup, float _timedelay) { StartRoutine(ieShowPopup(_popup, _timedelay)); }

Routine TheUiManager::ieShowPopup(POP_UP _popup, float _timedelay) {
    co_await WaitSeconds(_timedelay);
    ShowPopup(_popup);
}

void TheUiManager::HidePopup(POP_UP _popup) {
    const size_t index = EnumIndex(_popup);
    if (index >= LIST_POP_UP.size() || !LIST_POP_UP[index].objPopup) {
        Log::Debug("UI: no popup object for " + std::string(EnumName(_popup)));
        return;
    }
    LIST_POP_UP[index].objPopup->SetActive(false);
    if (_popup != POP_UP::loading) TheEventManager::PostEvent_OnHidePopup(_popup);
}

void TheUiManager::HideAll() {
    for (const PopUp& p : LIST_POP_UP)
        if (p.ePopup != POP_UP::loading && p.objPopup) p.objPopup->SetActive(false);
}

bool TheUiManager::isShowing(POP_UP _poup) const {
    const size_t index = EnumIndex(_poup);
    return index < LIST_POP_UP.size() && LIST_POP_UP[index].objPopup && LIST_POP_UP[index].objPopup->activeInHierarchy();
}

bool TheUiManager::isShowing() const {
    for (const PopUp& p : LIST_POP_UP)
        if (p.ePopup != POP_UP::loading && p.objPopup && p.objPopup->activeInHierarchy()) return true;
    return false;
}

// ---- scenes and links ----------------------------------------------------------------------------

void TheUiManager::LoadScene(SCENE _scene) {
    if (bLoadingScene) return;
    bLoadingScene = true;
    // Kept so that the routine can go back to it when the requested scene does not exist.
    const SCENE previous = CURRENT_SCENE;
    CURRENT_SCENE = _scene;
    StartRoutine(ieLoadScene(_scene, previous));
}

Routine TheUiManager::ieLoadScene(SCENE _scene, SCENE _previous) {
    ShowPopup(POP_UP::loading);
    if (Loading::Instance) Loading::Instance->Setup(FADE::fade_in);
    // A battle left while paused would otherwise hand its zero time scale to the next scene; the
    // waits here run on real time.
    Time::SetTimeScale(1);

    co_await WaitRealSeconds(0.5f);

    // The popups outlive the scene, so open ones would reappear over the new one.
    HideAll();
    const std::string name(EnumName(_scene));
    if (Engine::HasScene(name)) {
        Engine::Get().LoadSceneImmediately(name);
    } else {
        // Nothing to build: stay where we are rather than leave an empty world.
        Log::Debug("UI: no scene named " + name);
        // The sequence still runs to its end: the cover fades and OnStartNewScene is posted with
        // the old scene current.
        CURRENT_SCENE = _previous;
    }

    co_await WaitRealSeconds(0.1f);

    ShowPopup(POP_UP::loading);
    if (Loading::Instance) Loading::Instance->Setup(FADE::face_out);
    bLoadingScene = false;
    TheEventManager::PostEvent_OnStartNewScene();
    StopAllRoutines();
}

void TheUiManager::LoadLink(const std::string& _link) {
    Backend* backend = Engine::Get().backend();
    if (_link.empty() || !backend || !backend->OpenLink(_link)) Log::Debug("UI: could not open the link " + _link);
}

void TheUiManager::ReportEmail() { LoadLink(strLinkReport); }

// ---- the popup canvas's camera -------------------------------------------------------------------

Rect TheUiManager::LetterboxViewport(int w, int h) {
    if (w <= 0 || h <= 0) return {0, 0, 1, 1};
    const float width = static_cast<float>(w);
    const float height = static_cast<float>(h);
    const float aspect = width / height;
    const float game = 16.0f / 9.0f;
    if (aspect > game) {  // wider: bars left and right
        // A 2000 × 900 window gives 1600 / 2000 = 0.8 of the width, starting at x = 0.1.
        const float vw = (height * 16.0f / 9.0f) / width;
        return {(1.0f - vw) * 0.5f, 0, vw, 1};
    }
    if (aspect < game) {  // taller: bars above and below
        // 0.0625 is 1/16: a 1200 × 900 window gives 675 / 900 = 0.75 of the height, starting at y
        // = 0.125.
        const float vh = (width * 9.0f * 0.0625f) / height;
        return {0, (1.0f - vh) * 0.5f, 1, vh};
    }
    return {0, 0, 1, 1};
}

void TheUiManager::SetCameraForPopupCanvas(Camera* _cam) {
    if (m_CanvasOfPopup) {
        m_CanvasOfPopup->camera = _cam;
        m_CanvasOfPopup->sortingOrder = kPopupSortingOrder;
    }
    // A null camera unbinds the canvas, and Update then leaves the viewport alone.
    if (!_cam) return;
    Fit(*_cam);
}

void TheUiManager::Fit(Camera& cam) {
    Backend* backend = Engine::Get().backend();
    if (!backend) return;
    // Stored before the viewport is set, so Update stays idle until the window changes again.
    boundWidth_ = backend->screenWidth();
    boundHeight_ = backend->screenHeight();
    cam.rect = LetterboxViewport(boundWidth_, boundHeight_);
    if (cam.rect != Rect{0, 0, 1, 1}) CreateBackgroundCamera();
}

void TheUiManager::Update(float) {
    // A desktop window can change shape at any time; the phone's screen could not.
    if (!m_CanvasOfPopup || !m_CanvasOfPopup->camera || !m_CanvasOfPopup->liveCamera()) return;
    Backend* backend = Engine::Get().backend();
    if (!backend || (backend->screenWidth() == boundWidth_ && backend->screenHeight() == boundHeight_)) return;
    Fit(*m_CanvasOfPopup->camera);
}

void TheUiManager::CreateBackgroundCamera() {
    // The lookup is by name, so the rename below is what keeps a later Fit from adding a second
    // camera.
    if (GameObject::Find(kBlackCameraName)) return;
    if (!m_BlackCamera) {
        Log::Debug("UI: no background camera template");
        return;
    }
    GameObject* cam = Instantiate(*m_BlackCamera);
    cam->name = kBlackCameraName;
}

}  // namespace lb
