#include <vector>

#include "UiFixture.h"
#include "platform/Input.h"

namespace lb::test {
namespace {

// 1280 × 720 window, overlay canvas: 2/3 window pixel per reference pixel, centre (640, 360).
class UiButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        button = MakeButton("Play", canvas, {0, 0}, {300, 120}, &clicks);
    }
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(UiButtonTest, ClicksOnlyWhenPressAndReleaseAreBothOnIt) {
    const Vec2 on = CenterOf(button), off{100, 100};
    struct Case {
        Vec2 press, release;
        int clicks;
    };
    for (const Case c : {Case{on, on, 1}, Case{on, off, 0}, Case{off, on, 0}, Case{off, off, 0}}) {
        clicks = 0;
        Press(c.press);
        MoveTo(c.release);
        Release();
        EXPECT_EQ(clicks, c.clicks) << "press " << c.press.x << " release " << c.release.x;
    }
    // Leaving and coming back before the release still clicks, once.
    clicks = 0;
    Press(on);
    MoveTo(off);
    MoveTo(on);
    EXPECT_EQ(clicks, 0) << "nothing before the release";
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtonTest, APressAndReleaseInOneFrameClicks) {
    backend.PressPointer(CenterOf(button));
    backend.ReleasePointer();
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtonTest, NotInteractableIgnoresThePointerAndLooksGrey) {
    auto* img = button->gameObject->GetComponent<Image>();
    button->SetInteractable(false);
    EXPECT_EQ(img->tint, button->colors.disabled);
    EXPECT_LT(img->drawColor().r, 0.7f);
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 0);
    button->Click();
    EXPECT_EQ(clicks, 0) << "a code click obeys interactable too";

    button->SetInteractable(true);
    EXPECT_EQ(img->tint, Color::White());
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtonTest, TurningInteractableOffDuringAPressLosesTheClick) {
    Press(CenterOf(button));
    button->SetInteractable(false);
    Release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiButtonTest, PressedTintShowsOnlyWhileThePointerIsOnIt) {
    auto* img = button->gameObject->GetComponent<Image>();
    Press(CenterOf(button));
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(img->tint, button->colors.pressed);
    MoveTo({5, 5});
    EXPECT_EQ(img->tint, button->colors.normal);
    MoveTo(CenterOf(button));
    EXPECT_EQ(img->tint, button->colors.pressed);
    Release();
    EXPECT_EQ(img->tint, button->colors.normal);
    // The tint multiplies the colour the game set.
    img->color = Color::Hex(0xa0a0a0);
    Press(CenterOf(button));
    EXPECT_NEAR(img->drawColor().r, 0xa0 / 255.f * button->colors.pressed.r, 1e-5);
    Release();
}

TEST_F(UiButtonTest, RemoveAllListenersSilencesTheButton) {
    int other = 0;
    button->onClick.AddListener([&] { ++other; });
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(other, 1);
    button->onClick.RemoveAllListeners();
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(other, 1);
    // A listener may rewire the button while it is being called.
    button->onClick.AddListener([&] {
        ++other;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([&] { other += 10; });
    });
    Tap(CenterOf(button));
    EXPECT_EQ(other, 2);
    Tap(CenterOf(button));
    EXPECT_EQ(other, 12);
}

TEST_F(UiButtonTest, AButtonHiddenOrDestroyedDuringItsPressDoesNotClick) {
    Press(CenterOf(button));
    button->gameObject->SetActive(false);
    Release();
    EXPECT_EQ(clicks, 0);
    button->gameObject->SetActive(true);
    Press(CenterOf(button));
    GameObject::Destroy(button->gameObject);
    Frames(1);
    EXPECT_EQ(UiInput::Get().pressedSelectable(), nullptr);
    Release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiButtonTest, ACoverCatchesThePointerOnlyWhenVisibleAndATarget) {
    struct Case {
        float alpha;
        bool raycastTarget;
        bool active;
        int clicks;  // on the button under the cover
    };
    const Case cases[] = {
        {0, true, true, 1},      // the faded-out loading cover
        {-0.2f, true, true, 1},  // a fade that overshot
        {0.01f, true, true, 0},  // barely visible still blocks
        {1, true, true, 0},      // opaque
        {1, false, true, 1},     // not a raycast target
        {1, true, false, 1},     // inactive
    };
    for (const Case& c : cases) {
        Image* cover = MakeImage("Cover", canvas, {}, {});
        cover->gameObject->GetComponent<UiRect>()->Stretch();
        cover->color = {0, 0, 0, c.alpha};
        cover->raycastTarget = c.raycastTarget;
        cover->gameObject->SetActive(c.active);
        clicks = 0;
        Tap(CenterOf(button));
        EXPECT_EQ(clicks, c.clicks) << "alpha " << c.alpha << " target " << c.raycastTarget << " active " << c.active;
        EXPECT_EQ(UiInput::Get().RaycastAt(CenterOf(button)).graphic == cover, c.clicks == 0);
        GameObject::Destroy(cover->gameObject);
        Frames(1);
    }
}

// A phone's second finger: while the first holds the pointer on the field, a second one taps a
// button (reload, a weapon) without lifting the first.
TEST_F(UiButtonTest, ASecondFingerClicksAButtonWhileTheFirstHoldsTheField) {
    int otherClicks = 0;
    Button* other = MakeButton("Reload", canvas, {500, -300}, {200, 120}, &otherClicks);
    const Vec2 field{100, 100};
    Press(field);
    input->PressSecond(CenterOf(button));
    Frames(1);
    EXPECT_EQ(clicks, 0) << "a button clicks on release";
    input->ReleaseSecond();
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Input::pointerHeld()) << "the first finger still holds the field";
    EXPECT_EQ(Input::pointerPosition(), field);

    // Pressed on one button and lifted off it: no click, as with the first finger.
    input->PressSecond(CenterOf(other));
    Frames(1);
    input->ReleaseSecond();
    input->MovePointer(field);
    Frames(1);
    EXPECT_EQ(otherClicks, 1);
    input->PressSecond(CenterOf(other));
    Frames(1);
    input->PressSecond(Vec2{30, 30});  // slides off while held
    Frames(1);
    input->ReleaseSecond();
    Frames(1);
    EXPECT_EQ(otherClicks, 1);

    // The button the first finger presses is its own: a second finger on it adds no click.
    Release();
    clicks = 0;
    Press(CenterOf(button));
    input->PressSecond(CenterOf(button));
    Frames(1);
    input->ReleaseSecond();
    Frames(1);
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtonTest, TheLaterSiblingIsOnTop) {
    int second = 0;
    Button* other = MakeButton("Other", canvas, {50, 0}, {300, 120}, &second);
    const Vec2 overlap = CenterOf(button) + Vec2{20, 0};
    Tap(overlap);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(second, 1);
    button->transform()->SetAsLastSibling();
    Tap(overlap);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(second, 1);
    // A child lies over its parent, and a press on it goes to the button it belongs to.
    Image* badge = MakeImage("Badge", other, {120, 0}, {40, 40});
    EXPECT_EQ(UiInput::Get().RaycastAt(CenterOf(badge)).graphic, badge);
    EXPECT_EQ(UiInput::Get().SelectableAt(CenterOf(badge)), other);
    Tap(CenterOf(badge));
    EXPECT_EQ(second, 2);
}

TEST_F(UiButtonTest, HigherSortingOrderCanvasGetsThePointerFirst) {
    int popupClicks = 0;
    Canvas* popup = MakeCanvas("Popup", nullptr, 200);
    MakeButton("Ok", popup, {0, 0}, {300, 120}, &popupClicks);
    // A canvas enabled later with a lower order stays under it.
    Canvas* late = MakeCanvas("Late", nullptr, 10);
    int lateClicks = 0;
    MakeButton("Late", late, {0, 0}, {300, 120}, &lateClicks);
    Tap(CenterOf(button));
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(lateClicks, 0);
    EXPECT_EQ(clicks, 0);
    popup->sortingOrder = 0;
    Tap(CenterOf(button));
    EXPECT_EQ(lateClicks, 1);
}

// The battle reads the raw pointer: a tap on a button reaches lb::Input unchanged.
class PointerLog : public Component {
public:
    std::vector<bool> downs;

protected:
    void Update(float) override { downs.push_back(Input::pointerDown()); }
};

TEST_F(UiButtonTest, TheUiLeavesTheRawPointerToTheGame) {
    auto* log = GameObject::Create("Log")->AddComponent<PointerLog>();
    backend.MovePointer({5, 5});
    Frames(1);
    EXPECT_FALSE(UiInput::IsPointerOverUi());
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(UiInput::IsPointerOverUi());
    ASSERT_GE(log->downs.size(), 2u);
    EXPECT_TRUE(log->downs[log->downs.size() - 2]) << "the press frame still shows the pointer going down";
}

}  // namespace
}  // namespace lb::test
