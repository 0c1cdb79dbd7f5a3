#pragma once
// The title screen: a loading bar that fills over fTimeToloading seconds, then the logo and the
// play button; the leaderboard button. The persistent managers are booted by the scene itself
// before this component is made (the scene registry does it for every scene).
#include "platform/Component.h"

namespace lb {

class Button;
class Camera;
class GameObject;
class Image;

class MainCode_Menu : public Component {
public:
    static inline MainCode_Menu* Instance = nullptr;

    // ---- set in the scene ----------------------------------------------------------------------
    float fTimeToloading = 5;
    Image* imaLoadingRender = nullptr;
    GameObject* objLogoGame = nullptr;
    GameObject* objLoadingPopup = nullptr;
    Button* buPlay = nullptr;
    Button* buLeaderboard = nullptr;
    Camera* m_Camera = nullptr;  // the scene's main camera, for the popup canvas

    // ---- state ---------------------------------------------------------------------------------
    float fCountTime = 0;

    void LeaderBoardBtn();
    void SetButton(Button* _bu);

protected:
    // When created: publishes Instance.
    void Awake() override;
    // Before the first frame: wires the buttons, starts the music, binds the popup canvas,
    // hides the logo.
    void Start() override;
    // Every frame until the bar is full.
    void Update(float dt) override;
    void OnDestroy() override;
};

}  // namespace lb
