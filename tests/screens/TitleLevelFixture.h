#pragma once
// The game booted as it starts, with the shipped definitions and every registered scene and
// popup, a pinned calendar date, and presses of the real buttons through the headless pointer.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "content/Boot.h"
#include "content/Scenes.h"
#include "framework/FrameworkFixture.h"
#include "framework/TheUiManager.h"
#include "platform/Button.h"
#include "platform/Calendar.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/UiRect.h"
#include "progress/ContentLoader.h"
#include "progress/Definitions.h"
#include "progress/TheDataManager.h"
#include "screens/ScreenServices.h"
#include "screens/ServiceHooks.h"

namespace lb::test {

class TitleLevelTest : public FrameworkTest {
protected:
    static constexpr Date kToday{2026, 12, 23};

    void SetUp() override {
        FrameworkTest::SetUp();
        Calendar::SetOverride(kToday);
        ScreenServices::Clear();
        ServiceHooks::Clear();
        SetGameDefinitions(Shipped());
        RegisterScenes();
    }
    void TearDown() override {
        ScreenServices::Clear();
        ServiceHooks::Clear();
        Calendar::SetOverride(std::nullopt);
        FrameworkTest::TearDown();
    }

    // The game opened on `scene`, through its first frames (the data manager has loaded).
    void StartOn(SCENE scene, int frames = 3) {
        Engine::Get().LoadSceneImmediately(std::string(EnumName(scene)));
        Frames(frames);
    }
    // Straight to another scene, as a finished fading load leaves it.
    void Open(SCENE scene, int frames = 3) {
        Engine::Get().LoadSceneImmediately(std::string(EnumName(scene)));
        if (TheUiManager::Instance) TheUiManager::Instance->CURRENT_SCENE = scene;
        Frames(frames);
    }

    ThePlayerData& Record() { return TheDataManager::Instance->thisPlayerData; }
    TheUiManager* Ui() { return TheUiManager::Instance; }
    GameObject* Slot(POP_UP p) { return Ui()->LIST_POP_UP[EnumIndex(p)].objPopup; }
    bool Showing(POP_UP p) { return Slot(p)->activeSelf(); }

    int TimesPlayed(const std::string& clip) const {
        const auto names = audio.EffectNames();
        return static_cast<int>(std::count(names.begin(), names.end(), clip));
    }
    static Text* LabelOf(const Component* c) { return c->gameObject->GetComponentInChildren<Text>(true); }
};

}  // namespace lb::test
