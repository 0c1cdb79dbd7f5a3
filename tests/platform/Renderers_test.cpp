#include <cmath>
#include <filesystem>
#include <set>
#include <vector>

#include "RenderFixture.h"
#include "platform/Files.h"
#include "platform/Font.h"
#include "platform/LineRenderer.h"
#include "platform/ScreenCapture.h"
#include "platform/TextLabel.h"

namespace lb::test {
namespace {

void ExpectCorners(const std::array<Vec2, 4>& got, const std::array<Vec2, 4>& want) {
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-3) << "corner " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-3) << "corner " << i;
    }
}

// 1280 × 720, 72 px per unit, world (0, 0) at (640, 360).
class RenderersTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        MakeCamera();
    }
    Font font{"body", ""};  // measured by the recording device's rule

    // A damage number: "25" in yellow, outlined 0.125 units (9 px at 72 px per unit); its quads.
    std::vector<const RecordingRenderDevice::Call*> DrawDamageNumber(float rotation, TextLabel*& t) {
        GameObject* o = GameObject::Create("label");
        o->transform.localRotation = rotation;
        t = o->AddComponent<TextLabel>();
        t->text = "25";
        t->font = &font;
        t->fontSize = 0.5f;
        t->color = Color::Hex(0xffe14a);
        t->outlineWidth = 0.125f;
        Frames(1);
        std::vector<const RecordingRenderDevice::Call*> mine;
        for (const auto* q : device.quads())
            if (q->name == "25") mine.push_back(q);
        return mine;
    }
};

TEST_F(RenderersTest, TextLabelsAlignOnTheirPositionAtScreenSize) {
    struct Case {
        TextAlign align;
        float left;  // screen x of the text's left edge
    };
    // "Wave 12": 7 characters; 0.5 units tall = 36 px lines, 18 px per character = 126 px.
    for (const Case c : {Case{TextAlign::Left, 712}, Case{TextAlign::Center, 649}, Case{TextAlign::Right, 586}}) {
        Engine::Get().Reset();
        MakeCamera();
        GameObject* o = GameObject::Create("label");
        o->transform.localPosition = {1, 1, 0};
        auto* t = o->AddComponent<TextLabel>();
        t->text = "Wave 12";
        t->font = &font;
        t->fontSize = 0.5f;
        t->alignment = c.align;
        Frames(1);
        const auto* q = device.FindQuad("Wave 12");
        ASSERT_NE(q, nullptr);
        ExpectCorners(q->corners, {Vec2{c.left, 270}, Vec2{c.left + 126, 270}, Vec2{c.left + 126, 306}, Vec2{c.left, 306}});
    }
}

TEST_F(RenderersTest, TextLabelsScaleWithTheirObject) {
    GameObject* o = GameObject::Create("label");
    o->transform.localScale = {2, 2, 1};
    auto* t = o->AddComponent<TextLabel>();
    t->text = "99";
    t->font = &font;
    t->fontSize = 0.25f;  // 18 px, doubled to 36 px
    t->color = Color::Hex(0xff0000);
    Frames(1);
    const auto* q = device.FindQuad("99");
    ASSERT_NE(q, nullptr);
    ExpectCorners(q->corners, {Vec2{622, 342}, Vec2{658, 342}, Vec2{658, 378}, Vec2{622, 378}});  // 2 × 18 px
    EXPECT_EQ(q->color, Color::Hex(0xff0000));
    EXPECT_EQ(device.textureSize(q->texture).h, 36);  // drawn at the size it shows
}

// A label whose object pops from 0.9 to its own scale is drawn from one image all along: the one
// of its size at rest (36 px), which is its exact size once still.
TEST_F(RenderersTest, APoppingLabelDrawsFromTheImageOfItsSizeAtRest) {
    GameObject* o = GameObject::Create("label");
    auto* t = o->AddComponent<TextLabel>();
    t->text = "x2";
    t->font = &font;
    t->fontSize = 0.5f;
    std::set<TextureId> used;
    for (int i = 0; i <= 14; ++i) {  // still from frame 10 on
        const float s = i < 10 ? 0.9f + 0.01f * static_cast<float>(i) : 1.0f;
        o->transform.localScale = {s, s, 1};
        Frames(1);
        if (const auto* q = device.FindQuad("x2")) used.insert(q->texture);
    }
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(device.textureSize(*used.begin()).h, 36);
    const auto* q = device.FindQuad("x2");
    ASSERT_NE(q, nullptr);
    EXPECT_NEAR(q->corners[3].y - q->corners[0].y, 36, 1e-3);
}

// An outlined label (the damage numbers): eight copies in the outline colour around it, drawn
// before the text itself, each one outline width (in world units) away.
TEST_F(RenderersTest, AnOutlinedLabelDrawsItsOutlineUnderTheText) {
    TextLabel* t = nullptr;
    const auto mine = DrawDamageNumber(0, t);
    ASSERT_EQ(mine.size(), 9u);
    const Vec2 centre = mine.back()->corners[0];
    EXPECT_EQ(mine.back()->color, Color::Hex(0xffe14a)) << "the text comes last, on top";
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(mine[i]->color, (Color{t->outlineColor.r, t->outlineColor.g, t->outlineColor.b, t->outlineColor.a}));
        const Vec2 d = mine[i]->corners[0] - centre;
        EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y), 9.0f, 1e-3f) << i;
    }
}

// Where the device bakes outlines, a label's outline is one quad of its outline image: the text's
// place grown by the outline width (in pixels of the image, which are the screen's here).
TEST_F(RenderersTest, AnOutlinedLabelIsTwoQuadsWhereTheDeviceBakesOutlines) {
    device.bakeOutlines = true;
    TextLabel* t = nullptr;
    const auto mine = DrawDamageNumber(90, t);  // turned: the outline turns with it
    ASSERT_EQ(mine.size(), 2u);
    const auto& outline = *mine[0];
    const auto& text = *mine[1];
    EXPECT_EQ(text.color, Color::Hex(0xffe14a));
    EXPECT_EQ(outline.color, (Color{t->outlineColor.r, t->outlineColor.g, t->outlineColor.b, 1}));
    EXPECT_EQ(device.textureSize(outline.texture).w, device.textureSize(text.texture).w + 18);
    // Each corner 9 px out along both of the text's sides.
    const Vec2 across = (text.corners[1] - text.corners[0]).Normalized() * 9;
    const Vec2 down = (text.corners[3] - text.corners[0]).Normalized() * 9;
    ExpectCorners(outline.corners, {text.corners[0] - across - down, text.corners[1] + across - down,
                                    text.corners[2] + across + down, text.corners[3] - across + down});
}

TEST_F(RenderersTest, LineRendererStretchesAlongItsPoints) {
    GameObject* o = GameObject::Create("arc");
    auto* line = o->AddComponent<LineRenderer>();
    line->width = 0.5f;
    line->sprite = MakeSprite("fx/arc", 64, 16);
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, -40});
    line->SetPosition(1, {0, 2, -40});  // straight up: the picture's top faces left
    Frames(1);
    const auto* q = device.FindQuad("fx/arc");
    ASSERT_NE(q, nullptr);
    ExpectCorners(q->corners, {Vec2{622, 360}, Vec2{622, 216}, Vec2{658, 216}, Vec2{658, 360}});
    line->SetPositionCount(1);  // a single point draws nothing
    Frames(1);
    EXPECT_EQ(device.FindQuad("fx/arc"), nullptr);
}

TEST_F(RenderersTest, ScreenshotWritesThePngOfTheDrawnFrame) {
    device.SetSize(4, 2);
    backend.SetScreenSize(4, 2);
    device.framePixels.assign(4 * 2 * 4, 200);
    const auto file = (std::filesystem::temp_directory_path() / ("lb_shot_" + std::to_string(::getpid()) + ".png")).string();
    bool ok = false;
    ScreenCapture::CaptureScreenshot(file, [&](bool r) { ok = r; });
    EXPECT_FALSE(Files::Exists(file));  // not before the frame is drawn
    Frames(1);
    EXPECT_TRUE(ok);
    const auto bytes = Files::ReadAll(file);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->substr(1, 3), "PNG");
    Files::Delete(file);

    backend.SetRenderDevice(nullptr);  // nothing to read back
    ok = true;
    ScreenCapture::CaptureScreenshot(file, [&](bool r) { ok = r; });
    Frames(1);
    backend.SetRenderDevice(&device);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(Files::Exists(file));
}

}  // namespace
}  // namespace lb::test
