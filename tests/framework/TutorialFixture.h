#pragma once
// The managers booted over small stand-in screens (UiTest), with a tutorial system of chosen
// content and a test screen of two gated buttons, "Target" and "Other", that count their presses.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "content/tutorial/TutorialSystem.h"
#include "framework/StepTutorial.h"
#include "framework/TheTutorialManager.h"
#include "framework/TutorialPointer.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Text.h"
#include "platform/UiRect.h"
#include "progress/TheDataManager.h"

namespace lb::test {

class TutorialTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterSceneBuilder(SCENE::Menu, [this] { BuildButtonScreen(); });
    }

    // Every tutorial with one step on "Target" and no delay, in the game's order.
    static std::vector<TutorialContent> OneStepEach() {
        std::vector<TutorialContent> list;
        for (const TUTORIAL t : {TUTORIAL::check_in, TUTORIAL::level_selection, TUTORIAL::weapon,
                                 TUTORIAL::equip_fn90, TUTORIAL::gameplay})
            list.push_back({t, {{"Target", "tap it", 0}}});
        return list;
    }

    // The game opened on the button screen with this tutorial content, through its first frame.
    void StartWith(std::vector<TutorialContent> content) {
        RegisterTutorialSystemTemplate(std::move(content));
        StartOn(SCENE::Menu);
        tm = TheTutorialManager::Instance;
        ASSERT_NE(tm, nullptr);
    }

    void BuildButtonScreen() {
        BuildScreen(SCENE::Menu);
        auto* canvas = GameObject::Create("ScreenCanvas")->AddComponent<Canvas>();
        canvas->camera = Camera::main();
        target = MakeButton(*canvas, "Target", {-500, 200}, &targetPresses);
        other = MakeButton(*canvas, "Other", {500, -200}, &otherPresses);
    }

    // A button whose handler asks the gate first, as the screens' handlers do.
    static Button* MakeButton(Canvas& canvas, const std::string& name, Vec2 pos, int* presses) {
        UiRect* r = UiRect::Create(name, &canvas.gameObject->transform);
        r->Center(pos, {240, 120});
        r->gameObject->AddComponent<Image>();
        auto* bu = r->gameObject->AddComponent<Button>();
        bu->onClick.AddListener([presses] {
            if (TheTutorialManager::Instance && !TheTutorialManager::Instance->IsCheckRightInput()) return;
            ++*presses;
        });
        return bu;
    }

    // Window point of a canvas position (the 1920 × 1080 window shows the reference 1:1).
    static Vec2 Screen(Vec2 canvasPos) { return {960 + canvasPos.x, 540 - canvasPos.y}; }

    Tutorial& Tut(TUTORIAL t) { return *tm->GetTutorial(t); }
    GameObject* StepObject(TUTORIAL t, int k) { return Tut(t).LIST_STEP.at(static_cast<size_t>(k))->gameObject; }
    ThePlayerData& Record() { return TheDataManager::Instance->THE_DATA_PLAYER(); }

    TheTutorialManager* tm = nullptr;
    Button* target = nullptr;
    Button* other = nullptr;
    int targetPresses = 0;
    int otherPresses = 0;
};

}  // namespace lb::test
