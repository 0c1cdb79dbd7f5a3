/*
 * Checks that the game picture keeps its 16 by 9 shape in windows of other shapes, with a second
 * camera, BlackCamera, clearing the bars. The tests set the window size on the backend, run
 * frames, and read the main camera's normalized viewport and the number of black cameras. One test
 * also records the render calls to see the order of the clears, and another resizes the window
 * while a scene is running.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/Canvas.h"
#include "platform/RenderSystem.h"
#include "platform/headless/RecordingRenderDevice.h"

namespace lb::test {
namespace {

struct Shape {
    const char* name;
    int w, h;
    Rect viewport;  // normalized, origin bottom-left
    // 1 where bars are needed and 0 where the window already has the right shape.
    int blackCameras;
};

class LetterboxTest : public UiTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(LetterboxTest, TheGameAreaStaysCentredAt16By9) {
    const Shape& s = GetParam();
    backend.SetScreenSize(s.w, s.h);
    StartOn(SCENE::Menu);
    Frames(1);  // the screen binds its camera when it starts
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(ui->m_CanvasOfPopup->camera, cam);
    EXPECT_EQ(ui->m_CanvasOfPopup->sortingOrder, 200);
    EXPECT_FLOAT_EQ(cam->rect.x, s.viewport.x);
    EXPECT_FLOAT_EQ(cam->rect.y, s.viewport.y);
    EXPECT_FLOAT_EQ(cam->rect.w, s.viewport.w);
    EXPECT_FLOAT_EQ(cam->rect.h, s.viewport.h);
    EXPECT_EQ(CountNamed("BlackCamera"), s.blackCameras);

    // Binding again, or the next screen binding its own camera, never makes a second one.
    ui->SetCameraForPopupCanvas(cam);
    LoadAndSettle(SCENE::LevelSelection);
    EXPECT_EQ(CountNamed("BlackCamera"), s.blackCameras);
    EXPECT_EQ(ui->m_CanvasOfPopup->camera, Camera::main());
    EXPECT_FLOAT_EQ(Camera::main()->rect.w, s.viewport.w);
}

INSTANTIATE_TEST_SUITE_P(Screens, LetterboxTest,
                         ::testing::Values(Shape{"Wide2400x1080", 2400, 1080, {0.1f, 0, 0.8f, 1}, 1},
                                           Shape{"FourByThree1440x1080", 1440, 1080, {0, 0.125f, 1, 0.75f}, 1},
                                           Shape{"Exact1920x1080", 1920, 1080, {0, 0, 1, 1}, 0},
                                           Shape{"Ultrawide2520x1080", 2520, 1080, {(1 - 1920.f / 2520.f) * 0.5f, 0, 1920.f / 2520.f, 1}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, TheBlackCameraClearsTheWholeWindowBeforeTheGameCamera) {
    RecordingRenderDevice device(2400, 1080);
    backend.SetRenderDevice(&device);
    backend.SetScreenSize(2400, 1080);
    StartOn(SCENE::Menu);
    Frames(2);
    GameObject* black = GameObject::Find("BlackCamera");
    ASSERT_NE(black, nullptr);
    EXPECT_FALSE(black->persistent());  // it belongs to the scene that made it
    const Camera* bg = black->GetComponent<Camera>();
    ASSERT_NE(bg, nullptr);
    EXPECT_FALSE(bg->drawsWorld);
    EXPECT_LT(bg->depth, Camera::main()->depth);
    EXPECT_NE(black->tag, "MainCamera");

    std::vector<RecordingRenderDevice::Call> clears;
    for (const auto& c : device.calls())
        if (c.kind == RecordingRenderDevice::Kind::Clear) clears.push_back(c);
    ASSERT_EQ(clears.size(), 2u);
    // The whole window is cleared first. The other way round, the black clear would wipe out the
    // game's picture.
    EXPECT_EQ(clears[0].rect, (PixelRect{0, 0, 2400, 1080}));
    EXPECT_EQ(clears[0].color, Color::Black());
    // The viewport in pixels: 0.1 * 2400 = 240 from the left and 0.8 * 2400 = 1920 wide.
    EXPECT_EQ(clears[1].rect, (PixelRect{240, 0, 1920, 1080}));
    // The device is a local of this test while the backend belongs to the fixture, so it is
    // detached before it goes out of scope.
    backend.SetRenderDevice(nullptr);
}

TEST_F(UiTest, AResizedWindowGetsItsBarsAtOnce) {
    StartOn(SCENE::Menu);
    Frames(1);
    Camera* cam = Camera::main();
    EXPECT_EQ(cam->rect, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(CountNamed("BlackCamera"), 0);

    backend.SetScreenSize(2520, 1080);
    Frames(1);
    EXPECT_FLOAT_EQ(cam->rect.w, 1920.f / 2520.f);
    EXPECT_EQ(CountNamed("BlackCamera"), 1);

    backend.SetScreenSize(1440, 1080);
    Frames(1);
    EXPECT_FLOAT_EQ(cam->rect.h, 0.75f);
    EXPECT_FLOAT_EQ(cam->rect.y, 0.125f);
    // Going from side bars to bars above and below must also put the width back to 1, and the
    // black camera already there is used again.
    EXPECT_FLOAT_EQ(cam->rect.w, 1);
    EXPECT_EQ(CountNamed("BlackCamera"), 1);
}

}  // namespace
}  // namespace lb::test
