#include <set>
#include <vector>

#include "UiFixture.h"
#include "platform/Font.h"
#include "platform/Text.h"
#include "platform/TextSizing.h"

namespace lb::test {
namespace {

// Counts the images the device makes; texts are measured by the recording device's rule
// (characters half the pixel size wide, lines the pixel size tall).
class CountingDevice : public RecordingRenderDevice {
public:
    using RecordingRenderDevice::RecordingRenderDevice;
    TextureId CreateTexture(int w, int h, const uint8_t* rgba) override {
        ++made;
        return RecordingRenderDevice::CreateTexture(w, h, rgba);
    }
    int made = 0;
};

// 1920 × 1080: one window pixel per reference pixel; a 400 × 100 rect centred at (960, 540).
class UiTextTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        backend.SetScreenSize(1920, 1080);
        backend.SetRenderDevice(&counting);
        canvas = MakeCanvas();
        UiRect* r = UiRect::Create("Label", canvas->transform());
        r->Center({0, 0}, {400, 100});
        label = r->gameObject->AddComponent<Text>();
        label->font = &font;
        label->fontSize = 40;
        label->text = "ABCD";  // 80 × 40 at this size
    }
    void TearDown() override {
        UiTest::TearDown();
        backend.SetRenderDevice(nullptr);
    }
    const RecordingRenderDevice::Call* Drawn() const { return counting.FindQuad(label->text); }

    CountingDevice counting{1920, 1080};
    Font font{"title", ""};
    Canvas* canvas = nullptr;
    Text* label = nullptr;
};

TEST_F(UiTextTest, TheImageIsMadeOnceWhileTheTextStaysTheSame) {
    Frames(5);
    EXPECT_EQ(counting.made, 1);
    ASSERT_NE(Drawn(), nullptr);
    label->color = Color::Hex(0xffd23f);  // colour is a tint, not a new image
    Frames(3);
    EXPECT_EQ(counting.made, 1);
    EXPECT_EQ(Drawn()->color, Color::Hex(0xffd23f));
    label->text = "Wave 12";
    Frames(3);
    EXPECT_EQ(counting.made, 2);
    label->fontSize = 60;
    Frames(4);
    EXPECT_EQ(counting.made, 3);
    // Back to a text the device still has (a change of its own, not one of a run of changes).
    label->text = "ABCD";
    label->fontSize = 40;
    Frames(1);
    EXPECT_EQ(counting.made, 3);
}

TEST_F(UiTextTest, AZoomMakesAFewImagesAndEndsAtTheExactSize) {
    Frames(1);
    const int before = counting.made;
    // A popup's zoom: the label's size on screen grows a little every frame for 20 frames.
    Transform& t = label->gameObject->transform;
    for (int i = 0; i <= 20; ++i) {
        const float s = 0.3f + 0.7f * static_cast<float>(i) / 20;
        t.localScale = {s, s, 1};
        Frames(1);
    }
    EXPECT_LE(counting.made - before, 6);  // a size a frame would be 21
    Frames(2);
    // At rest: drawn from an image of its exact size (80 x 40), one window pixel per image pixel.
    const auto* q = Drawn();
    ASSERT_NE(q, nullptr);
    EXPECT_FLOAT_EQ(q->corners[1].x - q->corners[0].x, 80);
    EXPECT_FLOAT_EQ(q->corners[3].y - q->corners[0].y, 40);
}

// A popup's zoom, played on the label's parent from the frame the label first shows: the image
// is made in that first frame (one for each text it shows), at its size at rest, and nothing is
// made while the zoom runs; once still, the text is drawn at its exact size (a zoom that stops
// away from the size at rest makes that image then).
TEST_F(UiTextTest, AZoomMakesItsImagesInTheFirstFrameOnly) {
    struct Case {
        const char* what;
        std::vector<float> scale;  // of the parent, a frame each
        int changeTextAt;          // frame at which the text changes; -1: never
        int madeAtRest;            // images made once still
    };
    std::vector<float> easeOut;  // 0.9 to 1 in 15 frames, as the level board pops in
    for (int i = 0; i <= 15; ++i) easeOut.push_back(0.9f + 0.1f * (1 - (1 - i / 15.f) * (1 - i / 15.f)));
    const Case cases[] = {
        {"a pop in from 0.9", easeOut, -1, 0},
        {"an overshoot past rest", {0.8f, 0.9f, 1.0f, 1.08f, 1.1f, 1.05f, 1.0f}, -1, 0},
        {"the text changes mid-zoom", easeOut, 6, 0},
        {"a zoom out that stops at 0.6", {1.0f, 0.9f, 0.8f, 0.7f, 0.6f}, -1, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Texts of four characters, new to the device in every case.
        const std::string first = "AB" + std::to_string(10 + n), second = "WX" + std::to_string(10 + n);
        ++n;
        Engine::Get().Reset();
        counting.made = 0;
        canvas = MakeCanvas();
        UiRect* popup = UiRect::Create("Popup", canvas->transform());
        popup->Stretch();
        UiRect* r = UiRect::Create("Label", popup->transform());
        r->Center({0, 0}, {400, 100});
        label = r->gameObject->AddComponent<Text>();
        label->font = &font;
        label->fontSize = 40;
        label->text = first;
        int made = 0;
        for (size_t i = 0; i < c.scale.size(); ++i) {
            if (static_cast<int>(i) == c.changeTextAt) label->text = second;
            popup->transform()->localScale = {c.scale[i], c.scale[i], 1};
            Frames(1);
            made = 1 + (c.changeTextAt >= 0 && static_cast<int>(i) >= c.changeTextAt);
            EXPECT_EQ(counting.made, made) << c.what << ", frame " << i;
        }
        Frames(4);
        EXPECT_EQ(counting.made, made + c.madeAtRest) << c.what;
        const auto* q = Drawn();
        ASSERT_NE(q, nullptr) << c.what;
        const float s = c.scale.back();
        EXPECT_NEAR(q->corners[1].x - q->corners[0].x, std::round(40 * s) * 2, 1e-3) << c.what << ": exact size at rest";
        EXPECT_EQ(counting.textureSize(q->texture).h, std::lround(40 * s)) << c.what;
    }
}

TEST(TextSizing, StepsAreFewAndNeverSmallerThanTheExactSize) {
    int steps = 0, last = 0;
    for (int px = 1; px <= 512; ++px) {
        const int step = TextSizing::StepAtOrAbove(px);
        EXPECT_GE(step, px);
        EXPECT_LE(step, px * 3 / 2 + 1) << px;  // never much blurrier than the exact size
        if (px > 8 && step != last) ++steps;
        last = step;
    }
    EXPECT_LE(steps, 12);  // from 9 to 512 pixels
}

// The size drawn from each frame, and every size asked for over the run (each an image made).
TEST(TextSizing, AMovingSizeDrawsFromTheImageOfItsSizeAtRest) {
    struct Case {
        const char* what;
        std::vector<float> exact;    // a frame each
        std::vector<float> nominal;  // a frame each; one value: every frame
        std::vector<int> draw;
        std::set<int> asked;
    };
    const Case cases[] = {
        {"still at its own size", {40, 40, 40, 40}, {40}, {40, 40, 40, 40}, {40}},
        {"a zoom in from 0.9, as it first shows", {36, 37, 38, 39, 40, 40, 40, 40}, {40},
         {40, 40, 40, 40, 40, 40, 40, 40}, {40}},
        {"an overshoot past rest and back", {32, 38, 44, 45, 42, 40, 40, 40, 40}, {40},
         {40, 40, 40, 40, 40, 40, 40, 40, 40}, {40}},
        {"a zoom out that stops at 0.6: exact once still", {40, 40, 40, 36, 30, 24, 24, 24, 24}, {40},
         {40, 40, 40, 40, 40, 40, 40, 40, 24}, {24, 40}},
        {"a zoom from far below: small steps, the image at rest made at once", {0, 8, 16, 24, 32, 40, 40, 40}, {40},
         {0, 8, 16, 40, 40, 40, 40, 40}, {8, 16, 40}},
        {"past an eighth above rest: one step image, kept while it serves", {40, 40, 40, 44, 48, 56, 60, 50, 40}, {40},
         {40, 40, 40, 40, 64, 64, 64, 64, 40}, {40, 64}},
        {"a new font size at rest: exact at once", {40, 40, 40, 40, 60, 60, 60}, {40, 40, 40, 40, 60, 60, 60},
         {40, 40, 40, 40, 60, 60, 60}, {40, 60}},
        {"its parent grows once for good: exact at once, then the size at rest",
         {40, 40, 40, 40, 60, 60, 60, 60, 54, 58, 60}, {40}, {40, 40, 40, 40, 60, 60, 60, 60, 60, 60, 60}, {40, 60}},
        {"a parent's lasting scale is learnt: a second zoom draws from it", {34, 34, 34, 34, 31, 32, 33, 34, 34},
         {40}, {40, 40, 40, 34, 34, 34, 34, 34, 34}, {34, 40}},
        {"past the largest size: stretched", {600, 700, 800, 800, 800, 800}, {800},
         {512, 512, 512, 512, 512, 512}, {512}},
    };
    for (const Case& c : cases) {
        TextSizing sizing;
        std::vector<int> drawn;
        std::set<int> asked;
        for (size_t i = 0; i < c.exact.size(); ++i) {
            const auto choice = sizing.Choose(c.exact[i], c.nominal.size() == 1 ? c.nominal[0] : c.nominal[i]);
            drawn.push_back(choice.draw);
            for (int px : {choice.draw, choice.prepare})
                if (px > 0) asked.insert(px);
        }
        EXPECT_EQ(drawn, c.draw) << c.what;
        EXPECT_EQ(asked, c.asked) << c.what;
    }
}

TEST_F(UiTextTest, AlignsInsideItsRect) {
    struct Case {
        TextAlign h;
        TextVAlign v;
        Vec2 topLeft;
    };
    const Case cases[] = {
        {TextAlign::Left, TextVAlign::Top, {760, 490}},
        {TextAlign::Center, TextVAlign::Middle, {920, 520}},
        {TextAlign::Right, TextVAlign::Bottom, {1080, 550}},
    };
    for (const Case& c : cases) {
        label->alignment = c.h;
        label->verticalAlignment = c.v;
        Frames(1);
        ASSERT_NE(Drawn(), nullptr);
        EXPECT_EQ(Drawn()->corners[0], c.topLeft);
        EXPECT_EQ(Drawn()->corners[2], (c.topLeft + Vec2{80, 40}));
    }
    EXPECT_EQ(label->renderedSize(), (Vec2{80, 40}));
}

TEST_F(UiTextTest, RasterisesAtScreenSizeAndWrapsAtTheRectWidth) {
    backend.SetScreenSize(960, 540);
    counting.SetSize(960, 540);
    label->wrap = true;
    label->text = "one two three";
    label->gameObject->GetComponent<UiRect>()->SetSize({160, 100});
    Frames(1);
    const auto* q = Drawn();
    ASSERT_NE(q, nullptr);
    // 20 px lines, 10 px characters, wrapped at 80 px: "one two" / "three".
    EXPECT_NEAR(q->corners[2].y - q->corners[0].y, 40, 1e-3);
    EXPECT_NEAR(q->corners[1].x - q->corners[0].x, 70, 1e-3);
    EXPECT_EQ(label->renderedSize(), (Vec2{140, 80}));
}

TEST_F(UiTextTest, OutlineAndShadowDrawTheSameImageUnderTheText) {
    label->color = Color::White();
    label->outlineWidth = 3;
    label->shadowOffset = {4, -4};
    Frames(1);
    const auto quads = counting.quads();
    ASSERT_EQ(quads.size(), 10u);
    EXPECT_EQ(counting.made, 1);
    for (const auto* q : quads) EXPECT_EQ(q->texture, quads.back()->texture);
    EXPECT_EQ(quads.back()->color, Color::White()) << "the text itself comes last";
    EXPECT_EQ(quads.front()->corners[0], (quads.back()->corners[0] + Vec2{4, 4})) << "shadow: right and down";
    EXPECT_EQ(quads[1]->color.r, 0) << "outline in its colour";
    // A fading label fades its outline with it.
    label->color.a = 0.5f;
    Frames(1);
    EXPECT_NEAR(counting.quads()[1]->color.a, label->outlineColor.a * 0.5f, 1e-5);
}

// An outline is eight copies of the text image, or one quad of the outline image where the device
// bakes it; either way under the text, in the outline's colour, faded with the text.
TEST_F(UiTextTest, AnOutlineIsOneQuadWhereTheDeviceBakesIt) {
    struct Case {
        bool bakes;
        size_t quads;
        int images;  // made by the device
    };
    for (const Case c : {Case{false, 9, 1}, Case{true, 2, 2}}) {
        counting.bakeOutlines = c.bakes;
        counting.made = 0;
        label->text = c.bakes ? "baked" : "copies";
        label->color = Color::White();
        label->outlineWidth = 3;
        Frames(2);
        const auto quads = counting.quads();
        ASSERT_EQ(quads.size(), c.quads) << c.bakes;
        EXPECT_EQ(counting.made, c.images) << "made once, with the text" << c.bakes;
        EXPECT_EQ(quads.back()->color, Color::White()) << "the text itself comes last";
        const Color outline = quads.front()->color;
        EXPECT_EQ(outline.r, 0);
        if (c.bakes) {
            // The outline image: 3 px wider on each side, its alpha baked in, faded by the text's.
            EXPECT_NE(quads[0]->texture, quads[1]->texture);
            EXPECT_EQ(quads[0]->corners[0], (quads[1]->corners[0] - Vec2{3, 3}));
            EXPECT_EQ(quads[0]->corners[2], (quads[1]->corners[2] + Vec2{3, 3}));
            EXPECT_EQ(outline.a, 1);
        } else {
            EXPECT_NEAR(outline.a, label->outlineColor.a, 1e-6);
        }
        label->color.a = 0.5f;
        Frames(1);
        EXPECT_NEAR(counting.quads().front()->color.a, c.bakes ? 0.5f : label->outlineColor.a * 0.5f, 1e-5) << c.bakes;
        EXPECT_EQ(counting.made, c.images) << "fading makes no new image" << c.bakes;
    }
}

}  // namespace
}  // namespace lb::test
