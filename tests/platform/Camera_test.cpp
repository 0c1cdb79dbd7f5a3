#include "RenderFixture.h"

namespace lb::test {
namespace {

void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

// A 21:9 window (2520 × 1080) with the game's 16:9 area centred: bars of 300 px left and right.
class LetterboxTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        SetScreenSize(2520, 1080);
        cam = MakeCamera();
        const float w = (1080.f * 16 / 9) / 2520;
        cam->rect = {(1 - w) * 0.5f, 0, w, 1};
    }
    Camera* cam = nullptr;
};

TEST_F(LetterboxTest, ViewportMapsToTheCentredPixels) {
    const Rect r = cam->pixelRectF();
    EXPECT_NEAR(r.x, 300, 1e-2);
    EXPECT_NEAR(r.w, 1920, 1e-2);
    EXPECT_NEAR(r.y, 0, 1e-2);
    EXPECT_NEAR(r.h, 1080, 1e-2);
    EXPECT_EQ(cam->pixelRect(), (PixelRect{300, 0, 1920, 1080}));
    EXPECT_NEAR(cam->pixelsPerUnit(), 108, 1e-3);
    EXPECT_NEAR(cam->aspect(), 16.f / 9, 1e-4);
}

TEST_F(LetterboxTest, ScreenAndWorldConvertBothWays) {
    struct P {
        Vec2 screen, world;
    };
    const P cases[] = {
        {{1260, 540}, {0, 0}},              // window centre = camera centre
        {{300, 0}, {-80.f / 9, 5}},         // the viewport's top-left corner
        {{2220, 1080}, {80.f / 9, -5}},     // its bottom-right corner
        {{1260 + 108, 540 - 216}, {1, 2}},  // y down on screen, up in the world
        {{0, 540}, {-1260.f / 108, 0}},     // inside the left bar: left of the game area
    };
    for (const P& p : cases) {
        ExpectNear(cam->ScreenToWorldPoint(p.screen), p.world);
        ExpectNear(cam->WorldToScreenPoint(p.world), p.screen, 1e-2f);
    }
}

TEST_F(LetterboxTest, FollowsTheCameraPositionAndSize) {
    cam->transform()->localPosition = {2, -1, -10};
    cam->orthographicSize = 2.5f;  // 5 units tall: 216 px per unit
    ExpectNear(cam->ScreenToWorldPoint({1260, 540}), {2, -1});
    ExpectNear(cam->WorldToScreenPoint({3, 0}), {1260 + 216, 540 - 216}, 1e-2f);
}

TEST_F(LetterboxTest, TallerScreensGetBarsAboveAndBelow) {
    backend.SetScreenSize(1440, 1080);  // 4:3
    const float h = (1440.f * 9 * 0.0625f) / 1080;
    cam->rect = {0, (1 - h) * 0.5f, 1, h};
    const Rect r = cam->pixelRectF();
    EXPECT_NEAR(r.y, 135, 1e-2);
    EXPECT_NEAR(r.h, 810, 1e-2);
    ExpectNear(cam->ScreenToWorldPoint({720, 135}), {0, 5});
    ExpectNear(cam->ScreenToWorldPoint({720, 945}), {0, -5});
}

TEST_F(LetterboxTest, MainCameraIsTheTaggedOneElseTheFirstEnabled) {
    Camera* other = MakeCamera("Other", "");
    EXPECT_EQ(Camera::main(), cam);
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), other);
    other->gameObject->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace lb::test
