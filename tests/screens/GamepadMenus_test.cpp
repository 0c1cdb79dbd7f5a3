// The meta-game with a controller alone: the focus walks the buttons of whatever is on top, A
// presses through the button's own path (its sound, the tutorial's gate), B backs out.
#include "TitleLevelFixture.h"
#include "platform/UiInput.h"
#include "screens/ButtonLevel.h"
#include "screens/CheckIn.h"
#include "screens/MainCode_LevelSelection.h"
#include "screens/MainCode_Menu.h"
#include "screens/Setting.h"
#include "screens/VictoryReward.h"

namespace lb::test {
namespace {

class GamepadMenusTest : public TitleLevelTest {
protected:
    void SetUp() override {
        TitleLevelTest::SetUp();
        ASSERT_TRUE(backend.AttachController());
    }
    void TearDown() override {
        backend.DetachController();
        TitleLevelTest::TearDown();
    }
    static bool Under(const Component* c, const GameObject* root) {
        for (const Transform* t = c->transform(); t; t = t->parent())
            if (t == &root->transform) return true;
        return false;
    }
    // The focus moved onto `target`, then A.
    void PadPick(const Component* target) {
        ASSERT_TRUE(PadFocus(target)) << target->gameObject->name;
        PadPress(PadButton::A);
    }
};

TEST_F(GamepadMenusTest, ANewPlayerGoesFromTheTitleThroughCheckInAndTheTutorialToTheArmory) {
    StartOn(SCENE::Menu);
    Seconds(5.2f);
    // The first push only shows the focus, on the screen's main button.
    PadPress(PadButton::DpadDown);
    ASSERT_TRUE(UiFocus::Get().visible());
    EXPECT_EQ(UiFocus::Get().focused(), MainCode_Menu::Instance->buPlay);
    PadPress(PadButton::A);
    EXPECT_TRUE(Played("ui_click_next"));
    Seconds(2.5f);
    ASSERT_EQ(Engine::Get().sceneName(), "LevelSelection");
    ASSERT_TRUE(Showing(POP_UP::check_in));

    // The popup on top takes the focus; the screen's buttons under its dimmer are out of reach.
    std::vector<Button*> reachable;
    UiFocus::Get().Candidates(reachable);
    ASSERT_FALSE(reachable.empty());
    for (Button* b : reachable) EXPECT_TRUE(Under(b, Slot(POP_UP::check_in))) << b->gameObject->name;

    const int gems = Record().iGem;
    PadPick(CheckIn::Instance->LIST_TRACK[0].buGetReward);  // the tutorial waits for this very slot
    ASSERT_TRUE(Showing(POP_UP::reward));
    PadPick(VictoryReward::Instance->buReceive);
    EXPECT_GT(Record().iGem, gems);
    Frames(2);

    MainCode_LevelSelection* screen = MainCode_LevelSelection::Instance;
    PadPick(screen->GROUP_LEVEL_BUTTONS->GetChild(0)->gameObject->GetComponent<ButtonLevel>());
    ASSERT_TRUE(screen->POPUP_DIFFICUFT->activeSelf());
    PadPick(screen->m_DifficuftPopup.buStart);
    Seconds(2.5f);
    EXPECT_EQ(Engine::Get().sceneName(), "Weapon");
    EXPECT_EQ(Record().iCurrentLevel, 0);
}

TEST_F(GamepadMenusTest, BClosesThePopupOnTopThroughItsCloseButtonAndTheFocusGoesBackUnderIt) {
    StartOn(SCENE::Menu);
    Record().LIST_STAR = {1};
    Open(SCENE::LevelSelection);
    Seconds(1);
    // Today's check-in opens by itself; B closes it like its close button.
    ASSERT_TRUE(Showing(POP_UP::check_in));
    PadPress(PadButton::B);
    ASSERT_FALSE(Showing(POP_UP::check_in));
    MainCode_LevelSelection* screen = MainCode_LevelSelection::Instance;
    PadPick(screen->buSetting);
    ASSERT_TRUE(Showing(POP_UP::setting));
    audio.Clear();
    PadPress(PadButton::B);
    EXPECT_FALSE(Showing(POP_UP::setting));
    EXPECT_TRUE(Played("ui_click_back"));
    Frames(1);
    EXPECT_EQ(UiFocus::Get().focused(), screen->buSetting);
}

TEST_F(GamepadMenusTest, TheKeyboardMovesTheSameFocusAndEscapeLeavesTheUpgradeShop) {
    StartOn(SCENE::Menu);
    Record().LIST_STAR = {1};
    Open(SCENE::Upgrade);
    backend.PressKey(Key::Tab);  // shows the focus
    Frames(1);
    ASSERT_TRUE(UiFocus::Get().visible());
    Button* first = UiFocus::Get().focused();
    backend.PressKey(Key::Tab);
    Frames(1);
    EXPECT_NE(UiFocus::Get().focused(), first);
    backend.PressKey(Key::Escape);
    Frames(2);
    Seconds(2.5f);
    EXPECT_EQ(Engine::Get().sceneName(), "LevelSelection");
}

TEST_F(GamepadMenusTest, AFingerHidesTheFocusUntilTheNextPadPush) {
    StartOn(SCENE::Menu);
    Seconds(5.2f);
    PadPress(PadButton::DpadDown);
    ASSERT_TRUE(UiFocus::Get().visible());
    backend.MovePointer({10, 10});
    Frames(1);
    EXPECT_FALSE(UiFocus::Get().visible());
}

}  // namespace
}  // namespace lb::test
