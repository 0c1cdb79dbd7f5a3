/*
 * Drives a ScrollView with scripted drags, taps and wheel turns and checks where its content ends
 * up and which rows get clicks. Gestures go to a backend, each runs a frame, and the frame feeds
 * the UI input, which hands the press either to a row's button or to the list. Tests note the
 * content's y at the start and compare later values with it; the value rises as later rows come
 * into view. With 1000 px of content in a 400 px viewport, it can rise by at most 600.
 */
#include <vector>

#include "UiFixture.h"
#include "platform/RectMask.h"
#include "platform/ScrollView.h"
#include "platform/Time.h"

namespace lb::test {
namespace {

// A headless backend that can also turn the mouse wheel.
class WheelBackend : public HeadlessBackend {
public:
    using HeadlessBackend::HeadlessBackend;
    // The base fills the frame first, then the wheel value is put on top. Clearing it afterwards
    // makes one assignment act in one poll only, so later frames do not scroll again.
    bool PollInput(InputFrame& frame) override {
        const bool go = HeadlessBackend::PollInput(frame);
        frame.wheel = wheel;
        wheel = 0;
        return go;
    }
    float wheel = 0;
};

// 1920 × 1080 (one window pixel per reference pixel). A 600 × 400 list centred on the screen
// (window x 660..1260, y 340..740) holding ten 100-tall rows: 1000 tall content.
class UiScrollTest : public UiTest {
protected:
    // The base set-up runs first and the engine is then switched to the wheel backend. The gesture
    // helpers must be pointed at it too, or they would script a backend the engine no longer
    // polls.
    void SetUp() override {
        UiTest::SetUp();
        Engine::Get().SetBackend(&wheels);
        input = &wheels;
        wheels.SetRenderDevice(&device);
        device.SetSize(1920, 1080);
        canvas = MakeCanvas();
        Image* bg = MakeImage("List", canvas, {0, 0}, {600, 400}, Color::Hex(0x202020));
        list = bg->gameObject->AddComponent<ScrollView>();
        UiRect* view = UiRect::Create("Viewport", bg->transform());
        view->Stretch();
        view->gameObject->AddComponent<RectMask>();
        UiRect* content = UiRect::Create("Content", view->transform());
        // Pinned to the viewport's top edge with the pivot there, at the viewport's full width, so
        // a change of height moves only the bottom end.
        content->Layout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
        list->viewport = view;
        list->content = content;
        // Sized before any click can arrive, because the listeners index into it.
        clicks.assign(10, 0);
        for (int i = 0; i < 10; ++i) {
            Image* row = MakeImage("Row" + std::to_string(i), content, {}, {});
            // Row i is centred 50 + 100i below the content's top: row 0 at window y 390, row 5 at
            // 890. At 90 tall, rows are 10 px apart.
            row->gameObject->GetComponent<UiRect>()->Layout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f},
                                                             {0, -50.f - 100.f * i}, {580, 90});
            auto* b = row->gameObject->AddComponent<Button>();
            b->onClick.AddListener([this, i] { ++clicks[static_cast<size_t>(i)]; });
            rows.push_back(b);
        }
    }
    void TearDown() override {
        UiTest::TearDown();
        wheels.SetRenderDevice(nullptr);
    }
    float ContentY() const { return list->content->transform()->localPosition.y; }
    // Window y of row i's centre as laid out now.
    float RowY(int i) const { return CenterOf(rows[static_cast<size_t>(i)]).y; }
    // Leaves the pointer down at the end point, so a test can look at the drag in progress; the
    // caller must release. It takes one frame for the press and one per step.
    void Drag(Vec2 from, Vec2 to, int steps) {
        Press(from);
        for (int s = 1; s <= steps; ++s) MoveTo(Vec2::Lerp(from, to, static_cast<float>(s) / steps));
    }

    WheelBackend wheels{1920, 1080};
    Canvas* canvas = nullptr;
    ScrollView* list = nullptr;
    std::vector<Button*> rows;
    std::vector<int> clicks;
};

TEST_F(UiScrollTest, ADragMovesTheListWithTheFingerAndCancelsTheClick) {
    const float top = ContentY();
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(RowY(0), 390);
    Drag({960, 390}, {960, 240}, 3);
    EXPECT_TRUE(UiInput::Get().dragging());
    // The full 150 px count, including the part of the movement that went by before the drag was
    // recognised.
    EXPECT_FLOAT_EQ(ContentY(), top + 150);
    EXPECT_FALSE(rows[0]->isPressed()) << "the drag took the press over";
    Release();
    EXPECT_EQ(clicks[0], 0);
    EXPECT_EQ(clicks[1], 0);
    // A wobble under the threshold is still a tap.
    list->StopMovement();
    const float y = RowY(2);
    Press({960, y});
    MoveTo({965, y + 6});
    Release();
    EXPECT_EQ(clicks[2], 1);
}

TEST_F(UiScrollTest, TheContentStaysBetweenItsEnds) {
    const float top = ContentY();
    Drag({960, 400}, {960, 700}, 3);  // pulling down at the top
    EXPECT_FLOAT_EQ(ContentY(), top);
    Release();
    // Asks for 2200 px where only 600 are left; the content stops at the limit even while the
    // finger is down.
    Drag({960, 700}, {960, -1500}, 4);  // far past the bottom
    EXPECT_FLOAT_EQ(ContentY(), top + 600);
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0);
    Release();
    Frames(30);
    EXPECT_FLOAT_EQ(ContentY(), top + 600) << "gliding stops at the end";
    EXPECT_EQ(list->velocity(), 0);

    list->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(ContentY(), top);
    list->SetVerticalNormalizedPosition(0.5f);
    // 1 is the top and 0 the bottom, so the offset is (1 - 0.5) × 600 = 300.
    EXPECT_FLOAT_EQ(ContentY(), top + 300);
    // Rows removed: short content sits at the top.
    list->content->SetSizeDelta({0, 300});
    Frames(1);
    EXPECT_FLOAT_EQ(ContentY(), top);
}

TEST_F(UiScrollTest, ItGlidesAfterARelease_EvenWhileTheGameIsPaused) {
    // With game time stopped, the glide can only advance on unscaled time.
    Time::SetTimeScale(0);
    const float top = ContentY();
    Drag({960, 700}, {960, 500}, 2);
    Release();
    const float released = ContentY();
    EXPECT_FLOAT_EQ(released, top + 200);
    EXPECT_GT(list->velocity(), 0);
    Frames(5);
    const float later = ContentY();
    EXPECT_GT(later, released);
    Frames(600);
    EXPECT_EQ(list->velocity(), 0);
    EXPECT_LE(ContentY(), top + 600);
    // The glide must come to rest without ever falling back behind where it was after five frames.
    EXPECT_GE(ContentY(), later);
}

TEST_F(UiScrollTest, RowsOutsideTheViewportNeitherShowNorCatchThePointer) {
    const float hiddenY = RowY(5);  // 890: below the viewport
    EXPECT_GT(hiddenY, 740);
    EXPECT_EQ(UiInput::Get().SelectableAt({960, hiddenY}), nullptr);
    Tap({960, hiddenY});
    EXPECT_EQ(clicks[5], 0);
    Frames(1);
    // The rows are drawn inside a clip of the viewport, lifted afterwards.
    const auto& calls = device.calls();
    // -1 means not seen yet. The first real clip and the last lifting one are kept, so the row has
    // to fall between them.
    int clipAt = -1, liftAt = -1, rowAt = -1;
    for (const auto& c : calls) {
        if (c.kind == RecordingRenderDevice::Kind::Clip && c.rect.w > 0 && clipAt < 0) {
            EXPECT_EQ(c.rect, (PixelRect{660, 340, 600, 400}));
            clipAt = c.order;
        }
        if (c.kind == RecordingRenderDevice::Kind::Clip && c.rect.w == 0) liftAt = c.order;
        // Row 5 is still submitted as a quad although it lies below the viewport; the clip is what
        // keeps it off the screen.
        if (c.kind == RecordingRenderDevice::Kind::Quad && c.name == "Row5") rowAt = c.order;
    }
    EXPECT_LT(clipAt, rowAt);
    EXPECT_LT(rowAt, liftAt);
    // Scrolled into view, it works.
    list->SetVerticalNormalizedPosition(0.5f);
    // Half of the 600 px range lifts the row from 890 to 590, inside 340 .. 740.
    EXPECT_FLOAT_EQ(RowY(5), 590);
    Tap({960, RowY(5)});
    EXPECT_EQ(clicks[5], 1);
}

TEST_F(UiScrollTest, TheWheelScrollsTheListUnderThePointer) {
    const float top = ContentY();
    wheels.MovePointer({960, 500});
    wheels.wheel = -2;  // down: show rows further down
    Frames(1);
    EXPECT_FLOAT_EQ(ContentY(), top + 2 * list->scrollSensitivity);
    // Three notches more than were scrolled down, so this also runs into the top limit.
    wheels.wheel = 5;
    Frames(1);
    EXPECT_FLOAT_EQ(ContentY(), top);
    wheels.MovePointer({100, 100});  // off the list
    wheels.wheel = -2;
    Frames(1);
    EXPECT_FLOAT_EQ(ContentY(), top);
}

TEST_F(UiScrollTest, ALockedListLetsTheButtonsKeepThePress) {
    list->vertical = false;
    const float top = ContentY();
    // Moves 20 px in all but ends at y 370, still on row 0 (345 .. 435), so the release counts as
    // a click.
    Drag({960, 390}, {960, 370}, 2);
    EXPECT_FALSE(UiInput::Get().dragging());
    Release();
    EXPECT_FLOAT_EQ(ContentY(), top);
    EXPECT_EQ(clicks[0], 1);
}

}  // namespace
}  // namespace lb::test
