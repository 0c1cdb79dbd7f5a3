/*
 * Checks a slider both as a display and as a control. The fixture builds a bar, fill and handle
 * under a canvas, hands the two rects to the slider and records each notified value in a list. One
 * test sets values from code and reads the screen rects and that list back; the other drives the
 * pointer through a press, drag and release, first with the slider not interactable, then
 * interactable.
 */
#include <vector>

#include "UiFixture.h"
#include "platform/Slider.h"

namespace lb::test {
namespace {

// 1920 × 1080. A 400 × 40 bar centred on the screen (window x 760..1160), its fill area the same
// size, a fill stretched inside it and a 20-wide handle.
class UiSliderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SetScreenSize(1920, 1080);
        Canvas* canvas = MakeCanvas();
        Image* bg = MakeImage("WaveBar", canvas, {0, 0}, {400, 40}, Color::Hex(0x303030));
        slider = bg->gameObject->AddComponent<Slider>();
        UiRect* area = UiRect::Create("FillArea", bg->transform());
        area->Stretch();
        Image* fill = MakeImage("Fill", area, {}, {}, Color::Hex(0xd03030));
        fill->gameObject->GetComponent<UiRect>()->Stretch();
        Image* handle = MakeImage("Handle", area, {}, {20, 40});
        slider->fillRect = fill->gameObject->GetComponent<UiRect>();
        slider->handleRect = handle->gameObject->GetComponent<UiRect>();
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
        // Sets the start value without notifying the listener added above, so `heard` is empty
        // when a test begins.
        slider->SetValueWithoutNotify(0);
    }
    Rect FillOnScreen() const { return slider->fillRect->ScreenRect(); }
    Slider* slider = nullptr;
    std::vector<float> heard;
};

TEST_F(UiSliderTest, TheValueShowsAsTheFillAndTheHandle) {
    EXPECT_EQ(FillOnScreen().w, 0);
    struct Case {
        float set, value, fillRight;
    };
    // The cases share one slider, so their order decides what is heard. 0.25 of the 400-wide bar
    // ends at 760 + 100 = 860; -1 clamps to 0, a change from 1.
    for (const Case c : {Case{0.25f, 0.25f, 860}, Case{1, 1, 1160}, Case{1.7f, 1, 1160}, Case{-1, 0, 760}}) {
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value(), c.value);
        EXPECT_NEAR(FillOnScreen().x, 760, 1e-3);
        EXPECT_NEAR(FillOnScreen().x + FillOnScreen().w, c.fillRight, 1e-3) << c.set;
        const Rect h = slider->handleRect->ScreenRect();
        EXPECT_NEAR(h.x + h.w / 2, c.fillRight, 1e-3) << "handle centred on the value";
    }
    // Listeners hear changes only; 1.7 clamped to the 1 already set is none.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1, 0}));
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(UiSliderTest, AHudBarIgnoresThePointerUntilMadeInteractable) {
    EXPECT_FALSE(slider->interactable());
    Press({1060, 540});
    MoveTo({800, 540});
    Release();
    EXPECT_EQ(slider->value(), 0);
    EXPECT_TRUE(heard.empty());

    slider->SetInteractable(true);
    Press({1060, 540});  // three quarters along
    EXPECT_NEAR(slider->value(), 0.75f, 1e-5);
    MoveTo({860, 900});  // the drag keeps going off the bar
    EXPECT_NEAR(slider->value(), 0.25f, 1e-5);
    MoveTo({2000, 900});
    EXPECT_EQ(slider->value(), 1);
    Release();
    // Still dragging, x = 800 would give 40 / 400 = 0.1.
    MoveTo({800, 540});
    EXPECT_EQ(slider->value(), 1) << "released, it stays";
}

}  // namespace
}  // namespace lb::test
