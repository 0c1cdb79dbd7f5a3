// A frame that would show the same picture as the last one drawn is not drawn again; an
// unfocused window draws nothing. The simulation goes on either way.
#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/Canvas.h"
#include "platform/FrameList.h"
#include "platform/RenderSystem.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/UiRect.h"

namespace lb::test {
namespace {

class StillFrameTest : public RenderTest {
protected:
    // Runs a frame and tells whether it reached the device.
    bool FrameDrawn() {
        const int before = device.framesBegun;
        Frames(1);
        return device.framesBegun > before && RenderSystem::Get().frameDrawn();
    }
};

TEST_F(StillFrameTest, AStillSceneIsDrawnOnceAndAgainOnEveryKindOfChange) {
    MakeCamera();
    SpriteRenderer* r = MakeRenderer("crate", {1, 1, 0});
    const Sprite* other = MakeSprite("barrel", 54, 108);
    ASSERT_TRUE(FrameDrawn());
    EXPECT_FALSE(FrameDrawn()) << "nothing changed";
    EXPECT_EQ(device.quadNames(), std::vector<std::string>{"crate"}) << "what is on show stays recorded";

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Change> changes{
        {"moved a pixel", [&] { r->transform()->localPosition.x += 0.015f; }},
        {"turned", [&] { r->transform()->localRotation = 5; }},
        {"faded", [&] { r->color.a = 0.5f; }},
        {"flipped", [&] { r->flipX = true; }},
        {"another sprite", [&] { r->sprite = other; }},
        {"hidden", [&] { r->gameObject->SetActive(false); }},
        {"shown again", [&] { r->gameObject->SetActive(true); }},
        {"camera moved", [&] { Camera::main()->transform()->localPosition.x = 0.5f; }},
        {"window resized", [&] { SetScreenSize(1024, 768); }},
    };
    for (const Change& c : changes) {
        c.apply();
        EXPECT_TRUE(FrameDrawn()) << c.what;
        EXPECT_FALSE(FrameDrawn()) << c.what << ", then still";
    }
}

TEST_F(StillFrameTest, ChangingTextAndUiCountAsChange) {
    MakeCamera();
    GameObject* canvasObject = GameObject::Create("canvas");
    canvasObject->AddComponent<Canvas>();
    UiRect* rect = UiRect::Create("label", &canvasObject->transform);
    auto* text = rect->gameObject->AddComponent<Text>();
    text->text = "WAVE: 1/3";
    ASSERT_TRUE(FrameDrawn());
    EXPECT_FALSE(FrameDrawn());
    text->text = "WAVE: 2/3";
    EXPECT_TRUE(FrameDrawn());
    rect->SetAnchoredPosition({0, 12});  // a scroll or a sliding board
    EXPECT_TRUE(FrameDrawn());
    EXPECT_FALSE(FrameDrawn());
}

TEST_F(StillFrameTest, ACaptureOrANewDeviceAlwaysGetsAFrame) {
    MakeCamera();
    MakeRenderer("crate");
    ASSERT_TRUE(FrameDrawn());
    bool captured = false;
    RenderSystem::Get().RequestCapture([&](const std::vector<uint8_t>&, int w, int) { captured = w > 0; });
    EXPECT_TRUE(FrameDrawn()) << "a capture reads the frame back, so it is drawn";
    EXPECT_TRUE(captured);
    RecordingRenderDevice fresh{1280, 720};
    backend.SetRenderDevice(&fresh);
    Frames(1);
    EXPECT_EQ(fresh.framesBegun, 1) << "a new device has nothing on show yet";
    backend.SetRenderDevice(&device);
}

TEST_F(StillFrameTest, AnUnfocusedWindowDrawsNothingButTheGameGoesOn) {
    MakeCamera();
    SpriteRenderer* r = MakeRenderer("zombie");
    ASSERT_TRUE(FrameDrawn());
    backend.SetFocus(false);
    const uint64_t frames = Time::frameCount();
    r->transform()->localPosition.x = 3;  // the battle goes on
    EXPECT_FALSE(FrameDrawn());
    EXPECT_FALSE(FrameDrawn());
    EXPECT_EQ(Time::frameCount(), frames + 2);
    // A capture still gets its picture.
    int width = 0;
    RenderSystem::Get().RequestCapture([&](const std::vector<uint8_t>&, int w, int) { width = w; });
    Frames(1);
    EXPECT_EQ(width, 1280);
    backend.SetFocus(true);
    Frames(1);
    EXPECT_FALSE(FrameDrawn()) << "the captured frame is what the window shows";
    r->transform()->localPosition.x = 4;
    EXPECT_TRUE(FrameDrawn());
}

// A device that can keep its picture: what the render system asked of it.
class KeepingDevice : public RecordingRenderDevice {
public:
    bool keepsPicture() const override { return held_; }
    void LimitNextFrame(const PixelRect& area) override { limits.push_back(area); }
    void KeepNextPicture() override { keepNext_ = true; }
    void BeginFrame() override {
        RecordingRenderDevice::BeginFrame();
        keeping_ = keepNext_;
        keepNext_ = false;
    }
    void EndFrame() override {
        RecordingRenderDevice::EndFrame();
        held_ = keeping_;
    }
    std::vector<PixelRect> limits;

private:
    bool keepNext_ = false, keeping_ = false, held_ = false;
};

TEST_F(StillFrameTest, ASmallChangeIsRedrawnAloneOnADeviceThatKeepsItsPicture) {
    KeepingDevice keeping;
    backend.SetRenderDevice(&keeping);
    MakeCamera();
    MakeRenderer("backdrop")->transform()->localScale = {20, 12, 1};
    SpriteRenderer* ray = MakeRenderer("ray", {0, 0, -1});
    Frames(1);
    ray->transform()->localRotation = 10;
    Frames(1);
    EXPECT_TRUE(keeping.limits.empty()) << "the picture on show was not kept: this one is, whole";
    ASSERT_TRUE(keeping.keepsPicture());
    ray->transform()->localRotation = 20;
    Frames(1);
    ASSERT_EQ(keeping.limits.size(), 1u);
    const PixelRect& a = keeping.limits[0];
    EXPECT_LT(a.w, 160) << "the ray's box, not the window";
    EXPECT_LT(a.h, 160);
    EXPECT_TRUE((Rect{float(a.x), float(a.y), float(a.w), float(a.h)}.Contains({640, 360}))) << "around the ray";
    MakeRenderer("crate", {3, 2, 0});  // one more quad: no frame to compare with, all of it
    Frames(1);
    EXPECT_EQ(keeping.limits.size(), 1u);
    backend.SetRenderDevice(&device);
}

// A ray that turns a little every frame (0.2 degrees: its far corners move about a quarter of a
// pixel) is drawn once the turn since the picture on show adds up to a pixel at some corner, or
// once it stops; any other kind of change is drawn at once, and a large move is never held back.
TEST_F(StillFrameTest, ASubPixelTurnWaitsUntilItAddsUpToAPixel) {
    MakeCamera();
    MakeRenderer("backdrop")->transform()->localScale = {20, 12, 1};
    SpriteRenderer* ray = MakeRenderer("ray", {0, 0, -1});
    ray->transform()->localScale = {2, 2, 1};  // its corners some 100 pixels from its centre
    ASSERT_TRUE(FrameDrawn());
    std::vector<int> drawn;
    for (int f = 1; f <= 12; ++f) {
        ray->transform()->localRotation -= 0.2f;
        if (FrameDrawn()) drawn.push_back(f);
    }
    EXPECT_EQ(drawn, (std::vector<int>{4, 8, 12})) << "every fourth turn reaches a pixel";
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Change> changes{
        {"a sub-pixel turn and a fade", [&] { ray->transform()->localRotation -= 0.2f, ray->color.a = 0.9f; }},
        {"a sub-pixel turn and another sprite", [&] { ray->transform()->localRotation -= 0.2f, ray->sprite = MakeSprite("ray2", 54, 54); }},
        {"a turn of a few degrees", [&] { ray->transform()->localRotation -= 3; }},
    };
    for (const Change& c : changes) {
        c.apply();
        EXPECT_TRUE(FrameDrawn()) << c.what;
    }
    // A turn that stops short of a pixel is drawn once it has stopped, and then no more.
    for (int f = 0; f < 2; ++f) {
        ray->transform()->localRotation -= 0.2f;
        EXPECT_FALSE(FrameDrawn()) << "turning, frame " << f;
    }
    EXPECT_TRUE(FrameDrawn()) << "stopped";
    EXPECT_FALSE(FrameDrawn()) << "still";
}

// Where two frames differ, for a device that redraws only there.
TEST(FrameListTest, TheChangedAreaHoldsTheOldAndTheNewPlaceOfWhatChanged) {
    RecordingRenderDevice dev{200, 100};
    const auto quad = [](float x, float y, float size) {
        QuadDraw q;
        q.corners = {Vec2{x, y}, Vec2{x + size, y}, Vec2{x + size, y + size}, Vec2{x, y + size}};
        return q;
    };
    const PixelRect view{0, 0, 200, 100};
    const auto frame = [&](FrameList& f, float moverX, const PixelRect& clip, int extra) {
        f.Begin(dev);
        f.Clear(view, Color::Black());
        f.SetClip(&clip);
        f.DrawQuad(quad(10, 10, 20));   // stays
        f.DrawQuad(quad(moverX, 50, 10));
        for (int i = 0; i < extra; ++i) f.DrawQuad(quad(150, 10, 5));
        f.SetClip(nullptr);
    };
    FrameList before, now;
    frame(before, 100, view, 0);
    PixelRect area;

    frame(now, 100, view, 0);
    ASSERT_TRUE(now.ChangedArea(before, area));
    EXPECT_EQ(area.w * area.h, 0) << "nothing changed";

    frame(now, 120, view, 0);
    ASSERT_TRUE(now.ChangedArea(before, area));
    EXPECT_EQ(area, (PixelRect{99, 49, 32, 12})) << "from x 100 to 130, a pixel more each way";
    EXPECT_TRUE(now.ChangedArea(before, area, 32 * 12 + 1)) << "just under the share drawn whole";
    EXPECT_FALSE(now.ChangedArea(before, area, 32 * 12)) << "as large as the share drawn whole";

    const PixelRect left{0, 0, 110, 100};
    frame(before, 100, left, 0);
    frame(now, 120, left, 0);
    ASSERT_TRUE(now.ChangedArea(before, area));
    EXPECT_EQ(area, (PixelRect{99, 49, 11, 12})) << "cut by the clip";

    frame(now, 100, view, 0);
    EXPECT_FALSE(now.ChangedArea(before, area)) << "another clip";
    frame(before, 100, view, 0);
    frame(now, 100, view, 1);
    EXPECT_FALSE(now.ChangedArea(before, area)) << "a quad more";
}

}  // namespace
}  // namespace lb::test
