#pragma once
// The game's persistent managers booted as the first scene does, over small stand-in screens:
// each scene has a tagged main camera and a screen object that hands the camera to the popup
// canvas when it starts and notes its OnDisable, as the real screen controllers do.
#include <memory>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "content/Boot.h"
#include "content/Scenes.h"
#include "core/ScopedSubscription.h"
#include "framework/Loading.h"
#include "framework/TheUiManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "progress/ContentLoader.h"
#include "progress/Definitions.h"

namespace lb::test {

// Stands for a screen controller.
class ScreenProbe : public Component {
public:
    Camera* cam = nullptr;
    std::vector<std::string>* notes = nullptr;

protected:
    void Start() override {
        if (TheUiManager::Instance) TheUiManager::Instance->SetCameraForPopupCanvas(cam);
    }
    void OnDisable() override {
        // The scene must still be whole while its objects go quiet.
        notes->push_back(gameObject->name + (cam && cam->gameObject ? " off" : " off without camera"));
    }
};

class UiTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        SetGameDefinitions(Shipped());
        RegisterScenes();
        for (const SCENE s : {SCENE::Menu, SCENE::Gameplay, SCENE::Weapon, SCENE::LevelSelection})
            RegisterSceneBuilder(s, [this, s] { BuildScreen(s); });
        shown = ScopedSubscription<POP_UP>(TheEventManager::OnShowPopup, this, [this](POP_UP p) { showEvents.push_back(p); });
        hidden = ScopedSubscription<POP_UP>(TheEventManager::OnHidePopup, this, [this](POP_UP p) { hideEvents.push_back(p); });
        newScene = ScopedSubscription<>(TheEventManager::OnStartNewScene, this, [this] { ++sceneEvents; });
    }
    void TearDown() override {
        shown.Reset();
        hidden.Reset();
        newScene.Reset();
        FrameworkTest::TearDown();
    }

    void BuildScreen(SCENE s) {
        GameObject* camObj = GameObject::Create("Main Camera");
        camObj->tag = "MainCamera";
        auto* cam = camObj->AddComponent<Camera>();
        auto* probe = GameObject::Create(std::string(EnumName(s)) + " screen")->AddComponent<ScreenProbe>();
        probe->cam = cam;
        probe->notes = &notes;
    }

    // The game opened on `first`, through its first frame.
    void StartOn(SCENE first) {
        Engine::Get().LoadSceneImmediately(std::string(EnumName(first)));
        Frames(1);
        ui = TheUiManager::Instance;
        ASSERT_NE(ui, nullptr);
    }
    // A whole fading load, with frames to spare.
    void LoadAndSettle(SCENE s) {
        ui->LoadScene(s);
        Frames(120);
    }
    GameObject* Slot(POP_UP p) const { return ui->LIST_POP_UP[EnumIndex(p)].objPopup; }
    Image* Cover() const { return Slot(POP_UP::loading)->GetComponent<Image>(); }
    int CountNamed(const std::string& name) const {
        int n = 0;
        for (auto& o : Engine::Get().objects())
            if (!o->destroyed() && o->name == name) ++n;
        return n;
    }

    TheUiManager* ui = nullptr;
    std::vector<std::string> notes;
    std::vector<POP_UP> showEvents, hideEvents;
    int sceneEvents = 0;
    ScopedSubscription<POP_UP> shown, hidden;
    ScopedSubscription<> newScene;
};

}  // namespace lb::test
