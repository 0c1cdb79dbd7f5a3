#include <memory>

#include "UiFixture.h"
#include "platform/Sprite.h"

namespace lb::test {
namespace {

// 1920 × 1080 window: one window pixel per reference pixel, canvas centre at (960, 540).
class UiImageTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SetScreenSize(1920, 1080);
        canvas = MakeCanvas();
        sprite = std::make_unique<Sprite>("ui/bar", 7, Rect{10, 20, 200, 50});
    }
    Image* Bar(Vec2 size = {400, 100}) {
        Image* img = MakeImage("Bar", canvas, {0, 0}, size);
        img->sprite = sprite.get();
        return img;
    }
    Canvas* canvas = nullptr;
    std::unique_ptr<Sprite> sprite;
};

TEST_F(UiImageTest, FillAmountCutsThePictureFromTheLeft) {
    Image* bar = Bar();
    bar->type = Image::Type::Filled;
    struct Case {
        float fill;
        float sourceW;  // texture pixels drawn
        float right;    // screen x of the drawn right edge (rect: 760 .. 1160)
    };
    for (const Case c : {Case{1, 200, 1160}, Case{0.25f, 50, 860}, Case{1.5f, 200, 1160}, Case{0.5f, 100, 960}}) {
        bar->fillAmount = c.fill;
        Frames(1);
        const auto* q = device.FindQuad("ui/bar");
        ASSERT_NE(q, nullptr) << c.fill;
        EXPECT_EQ(q->source, (Rect{10, 20, c.sourceW, 50})) << c.fill;
        EXPECT_NEAR(q->corners[0].x, 760, 1e-3) << c.fill;
        EXPECT_NEAR(q->corners[1].x, c.right, 1e-3) << c.fill;
        EXPECT_NEAR(q->corners[2].x, c.right, 1e-3) << c.fill;
        EXPECT_EQ(q->texture, 7u);
    }
    for (const float empty : {0.f, -0.3f}) {
        bar->fillAmount = empty;
        Frames(1);
        EXPECT_EQ(device.FindQuad("ui/bar"), nullptr) << empty;
    }
    // The fill is a Filled image's: a simple image shows the whole picture whatever the amount.
    bar->type = Image::Type::Simple;
    bar->fillAmount = 0.25f;
    Frames(1);
    EXPECT_EQ(device.FindQuad("ui/bar")->source, sprite->rect);
}

TEST_F(UiImageTest, SlicedImagesKeepTheirBordersAtCanvasScale) {
    sprite->border = {20, 10, 30, 15};  // left, bottom, right, top
    Image* panel = Bar({600, 300});
    panel->type = Image::Type::Sliced;
    SetScreenSize(960, 540);  // half scale
    Frames(1);
    const auto quads = device.quads();
    ASSERT_EQ(quads.size(), 9u);
    // Top-left cell: the sprite's corner, drawn at half size from the rect's corner (330, 195).
    EXPECT_EQ(quads[0]->source, (Rect{10, 20, 20, 15}));
    EXPECT_NEAR(quads[0]->corners[0].x, 330, 1e-3);
    EXPECT_NEAR(quads[0]->corners[0].y, 195, 1e-3);
    EXPECT_NEAR(quads[0]->corners[2].x, 340, 1e-3);
    EXPECT_NEAR(quads[0]->corners[2].y, 203, 1e-3) << "7.5 px of border, on a whole pixel";
    // Neighbouring cells share their edges exactly, so no seam shows between them.
    EXPECT_EQ(quads[0]->corners[1], quads[1]->corners[0]);
    EXPECT_EQ(quads[0]->corners[3], quads[3]->corners[0]);
    // Bottom-right cell ends at the rect's corner (630, 345).
    EXPECT_NEAR(quads[8]->corners[2].x, 630, 1e-3);
    EXPECT_NEAR(quads[8]->corners[2].y, 345, 1e-3);
    // Without borders a sliced image is a simple one.
    sprite->border = {};
    Frames(1);
    EXPECT_EQ(device.quads().size(), 1u);
}

TEST_F(UiImageTest, PreserveAspectFitsTheSpriteInsideTheRect) {
    Image* icon = Bar({400, 400});  // sprite is 4:1
    icon->preserveAspect = true;
    Frames(1);
    const auto* q = device.FindQuad("ui/bar");
    EXPECT_NEAR(q->corners[0].x, 760, 1e-3);
    EXPECT_NEAR(q->corners[1].x, 1160, 1e-3);
    EXPECT_NEAR(q->corners[0].y, 490, 1e-3);  // 100 tall, centred on 540
    EXPECT_NEAR(q->corners[3].y, 590, 1e-3);
}

TEST_F(UiImageTest, WithoutASpriteAnImageIsASolidBlockAndNativeSizeFollowsTheSprite) {
    Image* cover = MakeImage("Cover", canvas, {}, {});
    cover->gameObject->GetComponent<UiRect>()->Stretch();
    cover->color = {0, 0, 0, 0.5f};
    Image* icon = Bar({10, 10});
    icon->SetNativeSize();
    EXPECT_EQ(icon->gameObject->GetComponent<UiRect>()->size(), (Vec2{200, 50}));
    Frames(1);
    const auto* q = device.FindQuad("Cover");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->texture, 0u);
    EXPECT_EQ(q->color, (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(q->corners[2], (Vec2{1920, 1080}));
    cover->color.a = 0;
    Frames(1);
    EXPECT_EQ(device.FindQuad("Cover"), nullptr) << "a clear cover costs no draw";
}

TEST_F(UiImageTest, ScaleAndRotationOfTheTransformShowOnScreen) {
    Image* bar = Bar({200, 100});
    bar->transform()->localScale = {2, 0.5f, 1};
    Frames(1);
    const auto* q = device.FindQuad("ui/bar");
    EXPECT_NEAR(q->corners[0].x, 760, 1e-3);
    EXPECT_NEAR(q->corners[2].x, 1160, 1e-3);
    EXPECT_NEAR(q->corners[0].y, 515, 1e-3);
    bar->transform()->localScale = {1, 1, 1};
    bar->transform()->localRotation = 90;  // counter-clockwise: the top-left corner goes bottom-left
    Frames(1);
    q = device.FindQuad("ui/bar");
    EXPECT_NEAR(q->corners[0].x, 910, 1e-3);
    EXPECT_NEAR(q->corners[0].y, 640, 1e-3);
    // The pointer follows the turned shape: 90 px above the centre is inside, 90 px right is not.
    EXPECT_TRUE(UiInput::Get().RaycastAt({960, 450}));
    EXPECT_FALSE(UiInput::Get().RaycastAt({1050, 540}));
}

}  // namespace
}  // namespace lb::test
