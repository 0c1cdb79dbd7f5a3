#pragma once
// A start of the game with scripted platform services: the shipped definitions, the persistent
// managers (data, UI, sound, music and the four service managers) booted by a small stand-in
// menu scene, and both advert networks, the store, the game service and the share sheet
// installed as headless scripted versions the test sets up before the start.
#include <memory>
#include <string>
#include <vector>

#include "content/Boot.h"
#include "content/Scenes.h"
#include "content/services/ServiceManagers.h"
#include "core/ScopedSubscription.h"
#include "core/TheEventManager.h"
#include "framework/FrameworkFixture.h"
#include "framework/TheUiManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/MainThreadQueue.h"
#include "platform/PlatformServices.h"
#include "platform/headless/ScriptedAdNetwork.h"
#include "platform/headless/ScriptedGameService.h"
#include "platform/headless/ScriptedShareSheet.h"
#include "platform/headless/ScriptedStore.h"
#include "progress/ContentLoader.h"
#include "progress/Definitions.h"
#include "progress/TheDataManager.h"
#include "services/GameServicesManager.h"
#include "services/InAppPurchaseManager.h"
#include "services/ShareManager.h"
#include "services/TheAdsManager.h"

namespace lb::test {

// Hands the screen's camera to the popup canvas, as a screen controller does.
class CameraProbe : public Component {
public:
    Camera* cam = nullptr;

protected:
    void Start() override {
        if (TheUiManager::Instance) TheUiManager::Instance->SetCameraForPopupCanvas(cam);
    }
};

class ServicesTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        MainThreadQueue::Get().Clear();
        PlatformServices::Clear();
        TheAdsManager::setRewardOfPopup = {};
        TheAdsManager::getX2GemOfPopup = {};
        SetGameDefinitions(Shipped());
        RegisterScenes();
        RegisterServiceManagers();
        RegisterSceneBuilder(SCENE::Menu, [] {
            GameObject* camObj = GameObject::Create("Main Camera");
            camObj->tag = "MainCamera";
            auto* probe = GameObject::Create("Menu screen")->AddComponent<CameraProbe>();
            probe->cam = camObj->AddComponent<Camera>();
        });
        opening = ScopedSubscription<>(TheEventManager::OnAdsOpening, this, [this] { adEvents.push_back("opening"); });
        closing = ScopedSubscription<>(TheEventManager::OnAdsClosed, this, [this] { adEvents.push_back("closed"); });
        board = ScopedSubscription<>(TheEventManager::OnUpdatedBoard, this, [this] { ++boardUpdates; });
    }

    void TearDown() override {
        opening.Reset();
        closing.Reset();
        board.Reset();
        Engine::Get().Reset();
        MainThreadQueue::Get().Clear();
        PlatformServices::Clear();
        TheAdsManager::setRewardOfPopup = {};
        TheAdsManager::getX2GemOfPopup = {};
        FrameworkTest::TearDown();
    }

    void InstallScripted() {
        PlatformServices::SetAdNetwork(AdNetworkSlot::A, &netA);
        PlatformServices::SetAdNetwork(AdNetworkSlot::B, &netB);
        PlatformServices::SetStore(&store);
        PlatformServices::SetGameService(&games);
        PlatformServices::SetShareSheet(&sheet);
    }

    // The game opened on the menu, through its first frame; the managers exist.
    void StartGame() {
        Engine::Get().LoadSceneImmediately("Menu");
        Frames(1);
        ads = TheAdsManager::Instance;
        iap = InAppPurchaseManager::Instance;
        gs = GameServicesManager::Instance;
        share = ShareManager::Instance;
        data = TheDataManager::Instance;
        ui = TheUiManager::Instance;
        ASSERT_TRUE(ads && iap && gs && share && data && ui);
    }
    // Past the advert controller's delayed start and its first loads.
    void StartGameAndSettle() {
        StartGame();
        Frames(12);
    }

    // Frames until `done` answers true (at most `limit`); whether it did.
    template <class F>
    bool RunUntil(F done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }

    ScriptedAdNetwork netA, netB;
    ScriptedStore store;
    ScriptedGameService games;
    ScriptedShareSheet sheet;

    TheAdsManager* ads = nullptr;
    InAppPurchaseManager* iap = nullptr;
    GameServicesManager* gs = nullptr;
    ShareManager* share = nullptr;
    TheDataManager* data = nullptr;
    TheUiManager* ui = nullptr;

    std::vector<std::string> adEvents;
    int boardUpdates = 0;
    ScopedSubscription<> opening, closing, board;
};

}  // namespace lb::test
