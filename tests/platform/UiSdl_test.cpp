// The UI drawn by the SDL device (software renderer, off-screen): real pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectMask.h"
#include "platform/RenderSystem.h"
#include "platform/ScreenCapture.h"
#include "platform/Sprite.h"
#include "platform/UiRect.h"
#include "platform/sdl/SdlBackend.h"
#include "support/OffscreenSdl.h"

namespace lb::test {
namespace {

// 1280 × 720: two window pixels for three reference pixels, so most edges fall between pixels.
class UiSdlTest : public ::testing::Test {
protected:
    // A failed assertion here ends the set-up, so nothing below touches a null backend.
    void SetUp() override {
        SdlBackend::Options o;
        o.vsync = false;
        std::string error;
        backend = OpenOffscreenSdl(o, error);
        ASSERT_NE(backend, nullptr) << error;
        Engine::Get().Reset();
        Engine::Get().SetBackend(backend.get());
        // A 12 × 12 red texture: any pixel the UI fails to cover stays black.
        std::vector<uint8_t> red(12 * 12 * 4);
        // Four bytes per pixel; green and blue keep the zeros the vector starts with.
        for (size_t i = 0; i < red.size(); i += 4) {
            red[i] = 255;
            red[i + 3] = 255;
        }
        const TextureId tex = backend->renderDevice()->CreateTexture(12, 12, red.data());
        sprite = std::make_unique<Sprite>("ui/red", tex, Rect{0, 0, 12, 12});
        // Borders of 5 on a 12 px texture leave a middle cell of 2 × 2, which has to stretch over
        // most of the panel.
        sprite->border = {5, 5, 5, 5};
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    }
    // Objects go first, then the engine lets go of the backend, and only then is it destroyed, so
    // the engine never holds a dangling pointer.
    void TearDown() override {
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
        backend.reset();
    }
    // The image gets a plain pointer; the fixture owns the sprite and keeps it until after the
    // engine reset in TearDown.
    Image* MakeImage(Transform* parent, Vec2 pos, Vec2 size) {
        UiRect* r = UiRect::Create("Image", parent);
        r->Center(pos, size);
        auto* img = r->gameObject->AddComponent<Image>();
        img->sprite = sprite.get();
        return img;
    }
    // The capture is requested before rendering, and the callback must have run by the time Render
    // returns. The assertion ends only this helper, not the calling test.
    void Draw() {
        ScreenCapture::CapturePixels([this](const std::vector<uint8_t>& rgba, int w, int) {
            pixels = rgba;
            width = w;
        });
        RenderSystem::Get().Render(*backend->renderDevice());
        ASSERT_FALSE(pixels.empty());
    }
    // Indexes row by row with the captured width, without a bounds check, so callers must stay
    // inside the window. The thresholds leave room for slight colour differences.
    bool Red(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return pixels[i] > 200 && pixels[i + 1] < 40;
    }
    // The end coordinates are exclusive.
    int RedIn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Red(x, y);
        return n;
    }

    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<Sprite> sprite;
    Canvas* canvas = nullptr;
    std::vector<uint8_t> pixels;
    int width = 0;
};

TEST_F(UiSdlTest, ASlicedPanelCoversItsRectWithoutSeams) {
    // 301 × 151 reference pixels at (10, 5) from the centre: window x 446.3 .. 847, y 259.3 .. 360.
    Image* panel = MakeImage(canvas->transform(), {-110, 10}, {301, 151});
    panel->type = Image::Type::Sliced;
    Draw();
    const Rect r = panel->gameObject->GetComponent<UiRect>()->ScreenRect();
    // Rounding inwards keeps only pixels that lie wholly inside: a left edge at 466.3 starts the
    // count at 467, a bottom edge at 403.7 ends it at 403.
    const int x0 = static_cast<int>(std::ceil(r.x)), y0 = static_cast<int>(std::ceil(r.y));
    const int x1 = static_cast<int>(std::floor(r.x + r.w)), y1 = static_cast<int>(std::floor(r.y + r.h));
    EXPECT_EQ(RedIn(x0, y0, x1, y1), (x1 - x0) * (y1 - y0)) << "every pixel inside is covered";
    // One row next to each edge is left out, since a partly covered row may be drawn either way.
    EXPECT_EQ(RedIn(0, 0, 1280, y0 - 1), 0);
    EXPECT_EQ(RedIn(0, y1 + 1, 1280, 720), 0);
}

TEST_F(UiSdlTest, AMaskCutsItsChildrenAndAFillShowsPartOfTheBar) {
    UiRect* view = UiRect::Create("Viewport", canvas->transform());
    view->Center({0, 0}, {300, 300});  // window 540 .. 740, 260 .. 460
    view->gameObject->AddComponent<RectMask>();
    // Covers window x 590 .. 690 and y -40 .. 360, so everything above 260 has to be cut.
    MakeImage(view->transform(), {0, 300}, {150, 600});  // pokes out at the top
    // A sibling of the viewport, not a child: it lies below the masked area, around y 627, and
    // shows only if the clip no longer applies to it.
    Image* bar = MakeImage(canvas->transform(), {0, -400}, {600, 60});  // window 440 .. 840
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0.25f;
    Draw();
    EXPECT_GT(RedIn(600, 262, 680, 300), 0) << "inside the viewport";
    EXPECT_EQ(RedIn(0, 0, 1280, 258), 0) << "cut at the viewport's top";
    EXPECT_TRUE(Red(445, 627));
    EXPECT_TRUE(Red(535, 627));
    // A quarter of 400 px is 100, so the fill ends at 440 + 100 = 540; the samples stand 5 px to
    // either side.
    EXPECT_FALSE(Red(545, 627)) << "the bar stops at a quarter (x 540)";
}

}  // namespace
}  // namespace lb::test
