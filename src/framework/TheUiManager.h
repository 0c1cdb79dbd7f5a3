#pragma once
// Changes scenes and shows and hides the popups. Lives on a persistent object with the popup
// canvas under it; every screen hands it its camera when it starts, and the canvas keeps the
// game's 16:9 area centred on windows of other shapes (black bars from the "BlackCamera").
#include <string>
#include <vector>

#include "core/TheEnumManager.h"
#include "framework/PopUp.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class Camera;
class Canvas;
class Template;

class TheUiManager : public Component {
public:
    static inline TheUiManager* Instance = nullptr;

    static constexpr const char* kBlackCameraName = "BlackCamera";
    static constexpr int kPopupSortingOrder = 200;

    // ---- set in the scene ----------------------------------------------------------------------
    const Template* m_BlackCamera = nullptr;  // background camera that clears the bars to black
    Canvas* m_CanvasOfPopup = nullptr;        // holds every popup object
    std::vector<PopUp> LIST_POP_UP;           // one entry per POP_UP value, in value order
    std::string strLinkReport;                // the report link (a setting of the content data)

    // ---- state ---------------------------------------------------------------------------------
    int iTotalPopup = 0;                    // size of LIST_POP_UP when created
    SCENE CURRENT_SCENE = SCENE::Menu;      // shown, or being loaded
    bool bLoadingScene = false;             // from LoadScene until its sequence ends

    // ---- popups --------------------------------------------------------------------------------
    // Shows the popup at once and brings it to the front; pause, victory and gameover only in
    // the battle scene.
    void ShowPopup(POP_UP _popup);
    // Shows it after `_timedelay` seconds of game time (held while the time scale is 0);
    // a finished scene load cancels it.
    void ShowPopup(POP_UP _popup, float _timedelay);
    void HidePopup(POP_UP _popup);
    // Hides every popup but the loading cover, without events.
    void HideAll();
    bool isShowing(POP_UP _poup) const;
    // Any popup other than the loading cover.
    bool isShowing() const;

    // ---- scenes and links ----------------------------------------------------------------------
    // Fades to black, replaces the scene, fades back; ignored while a load runs.
    void LoadScene(SCENE _scene);
    void LoadLink(const std::string& _link);
    void ReportEmail();

    // ---- the popup canvas's camera -------------------------------------------------------------
    void SetCameraForPopupCanvas(Camera* _cam);
    void CreateBackgroundCamera();
    // The normalized viewport that keeps 16:9 centred on a window of w × h, worked in single
    // precision; the full window (0, 0, 1, 1) when it is 16:9 (or has no size).
    static Rect LetterboxViewport(int w, int h);

protected:
    // When created: the first one becomes Instance and survives scene loads; a later one
    // destroys its own object.
    void Awake() override;
    // Every frame: follows a window that changed size (desktop) with the bound camera's viewport.
    void Update(float dt) override;
    void OnDestroy() override;

private:
    Routine ieShowPopup(POP_UP _popup, float _timedelay);
    Routine ieLoadScene(SCENE _scene, SCENE _previous);
    void BringToFront(GameObject* obj) const;
    // Sets the camera's letterbox for the window as it is now.
    void Fit(Camera& cam);

    bool kept_ = false;          // this is the instance, not a duplicate on its way out
    int boundWidth_ = 0;         // window size the letterbox was worked out for
    int boundHeight_ = 0;
};

}  // namespace lb
