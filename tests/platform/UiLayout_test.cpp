#include "UiFixture.h"
#include "platform/VerticalLayout.h"

namespace lb::test {
namespace {

// 1920 × 1080: one window pixel per reference pixel. A 600-wide content pinned by its top edge
// at window y 140 (x 660 .. 1260).
class UiLayoutTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SetScreenSize(1920, 1080);
        Canvas* canvas = MakeCanvas();
        content = UiRect::Create("Content", canvas->transform());
        content->Layout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -140}, {600, 10});
        layout = content->gameObject->AddComponent<VerticalLayout>();
        layout->spacing = 10;
        layout->paddingTop = 20;
        layout->paddingBottom = 30;
        layout->paddingLeft = 40;
        layout->paddingRight = 60;
        for (const float h : {100.f, 50.f, 100.f}) {
            UiRect* row = UiRect::Create("Row", content->transform());
            row->Center({123, 456}, {200, h});  // wherever: the layout places it
            rows.push_back(row);
        }
    }
    UiRect* content = nullptr;
    VerticalLayout* layout = nullptr;
    std::vector<UiRect*> rows;
};

TEST_F(UiLayoutTest, StacksRowsFromTheTopAndFitsTheContent) {
    layout->Apply();
    EXPECT_EQ(rows[0]->ScreenRect(), (Rect{700, 160, 500, 100}));
    EXPECT_EQ(rows[1]->ScreenRect(), (Rect{700, 270, 500, 50}));
    EXPECT_EQ(rows[2]->ScreenRect(), (Rect{700, 330, 500, 100}));
    EXPECT_EQ(content->size(), (Vec2{600, 20 + 100 + 10 + 50 + 10 + 100 + 30}));
    // Hiding a row closes the gap on the next frame; the content shrinks from the bottom.
    rows[1]->gameObject->SetActive(false);
    Frames(1);
    EXPECT_EQ(rows[2]->ScreenRect(), (Rect{700, 270, 500, 100}));
    EXPECT_EQ(content->ScreenRect(), (Rect{660, 140, 600, 260}));
}

TEST_F(UiLayoutTest, WithoutStretchRowsKeepTheirWidthAndPlace) {
    layout->stretchWidth = false;
    rows[0]->SetPivot({0, 0});  // a pivot at the bottom-left changes nothing of the stacking
    layout->Apply();
    EXPECT_EQ(rows[0]->ScreenRect(), (Rect{960 + 123, 160, 200, 100}));
    EXPECT_EQ(rows[1]->ScreenRect(), (Rect{960 + 123 - 100, 270, 200, 50}));
}

}  // namespace
}  // namespace lb::test
