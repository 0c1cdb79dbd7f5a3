/*
 * Checks how a canvas maps its reference pixels onto a window or a camera viewport, and how rects,
 * drawing order and pointer hits follow from that. Tests build camera, canvas and widgets through
 * the fixture helpers, then compare ScreenRect with hand-worked window pixels, or run a frame and
 * read the quads the recording device took. Two y directions meet here: layout positions and world
 * coordinates grow upwards, while screen rects, pointer positions and quad corners grow downwards
 * from the window's top-left.
 */
#include "UiFixture.h"

namespace lb::test {
namespace {

// Allows 0.01 px per component because scaled layouts give thirds of pixels. The label names the
// rect in a failure, which would otherwise point only at these shared lines.
void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01) << what;
    EXPECT_NEAR(got.y, want.y, 0.01) << what;
    EXPECT_NEAR(got.w, want.w, 0.01) << what;
    EXPECT_NEAR(got.h, want.h, 0.01) << what;
}

using UiCanvasTest = UiTest;

// A 2560 × 1080 window with the game's 16:9 view in the middle (bars of 320 px each side).
TEST_F(UiCanvasTest, ElementsLandInsideALetterboxedViewport) {
    SetScreenSize(2560, 1080);
    Camera* cam = MakeCamera();
    // The camera rect is a fraction of the window: 0.125 × 2560 = 320 and 0.75 × 2560 = 1920, so
    // the viewport is exactly 1920 × 1080 and the scale comes out as 1.
    cam->rect = {0.125f, 0, 0.75f, 1};
    Canvas* canvas = MakeCanvas("Popup", cam, 200);
    EXPECT_NEAR(canvas->scaleFactor(), 1, 1e-5);
    EXPECT_EQ(canvas->size(), (Vec2{1920, 1080}));

    UiRect* cover = UiRect::Create("Cover", canvas->transform());
    cover->Stretch();
    UiRect* corner = UiRect::Create("Close", canvas->transform());
    // Anchors and pivot all sit at the top-right, so the offset moves the element's own top-right
    // corner: right edge 2240 - 20 = 2220, left edge 2220 - 200 = 2020, top 10 px down.
    corner->Layout({1, 1}, {1, 1}, {1, 1}, {-20, -10}, {200, 100});
    UiRect* left = UiRect::Create("Back", canvas->transform());
    left->Layout({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {150, 150});
    ExpectRect(cover->ScreenRect(), {320, 0, 1920, 1080}, "stretched");
    ExpectRect(corner->ScreenRect(), {2020, 10, 200, 100}, "top-right corner");
    ExpectRect(left->ScreenRect(), {320, 465, 150, 150}, "left edge");

    // The bars are not the canvas: a press there misses even a full-screen image.
    cover->gameObject->AddComponent<Image>();
    EXPECT_FALSE(UiInput::Get().RaycastAt({100, 540}));
    EXPECT_TRUE(UiInput::Get().RaycastAt({400, 540}));

    // Drawn in the camera's turn, clipped to its viewport.
    Frames(1);
    const auto* quad = device.FindQuad("Cover");
    ASSERT_NE(quad, nullptr);
    // Corner 0 is the top-left and corner 2 the bottom-right: 320 + 1920 = 2240.
    EXPECT_EQ(quad->corners[0], (Vec2{320, 0}));
    EXPECT_EQ(quad->corners[2], (Vec2{2240, 1080}));
}

TEST_F(UiCanvasTest, AWiderViewportWidensTheCanvasAndEdgesFollow) {
    SetScreenSize(2560, 1080);
    Canvas* canvas = MakeCanvas();
    // The scale is the smaller of width / 1920 and height / 1080. Here that is min(1.33, 1) = 1,
    // so the extra width becomes canvas width instead of enlarging the widgets.
    EXPECT_EQ(canvas->size(), (Vec2{2560, 1080}));
    UiRect* right = UiRect::Create("Shop", canvas->transform());
    right->Layout({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {100, 100});
    UiRect* center = UiRect::Create("Title", canvas->transform());
    // The centre lies 300 above the window's middle, at y 540 - 300 = 240; half the height more
    // gives the top, 190.
    center->Center({0, 300}, {600, 100});
    ExpectRect(right->ScreenRect(), {2460, 490, 100, 100}, "right edge");
    ExpectRect(center->ScreenRect(), {980, 190, 600, 100}, "centre");

    // The window becomes 16:9 and smaller: the right-anchored element keeps to the edge.
    SetScreenSize(1280, 720);
    Frames(1);
    EXPECT_EQ(canvas->size(), (Vec2{1920, 1080}));
    EXPECT_NEAR(canvas->scaleFactor(), 2.f / 3, 1e-5);
    ExpectRect(right->ScreenRect(), {1280 - 100 * 2.f / 3, 360 - 50 * 2.f / 3, 100 * 2.f / 3, 100 * 2.f / 3}, "edge after resize");
    // Layout data stays in reference pixels, so a resize must change only the scale and the
    // parent's size, never the stored offset.
    EXPECT_EQ(right->anchoredPosition(), (Vec2{0, 0}));
    // Both the offset and the half height shrink: (300 + 50) × 2/3 = 233.3 px above the middle at
    // 360.
    ExpectRect(center->ScreenRect(), {440, 360 - 350 * 2.f / 3, 400, 100 * 2.f / 3}, "centre after resize");
}

TEST_F(UiCanvasTest, ATallViewportKeepsTheWidthAndAddsHeight) {
    SetScreenSize(1440, 1080);  // 4:3
    Canvas* canvas = MakeCanvas();
    // min(1440 / 1920, 1080 / 1080) = 0.75, and the height in reference pixels is then 1080 / 0.75
    // = 1440.
    EXPECT_NEAR(canvas->scaleFactor(), 0.75f, 1e-5);
    EXPECT_NEAR(canvas->size().x, 1920, 1e-3);
    EXPECT_NEAR(canvas->size().y, 1440, 1e-3);
}

TEST_F(UiCanvasTest, StretchedChildrenFollowTheirParentsRect) {
    Canvas* canvas = MakeCanvas();
    UiRect* panel = UiRect::Create("Panel", canvas->transform());
    panel->Center({0, 0}, {800, 400});
    UiRect* bar = UiRect::Create("Bar", panel->transform());
    // The arguments are insets from the parent's edges, the top one last. In a panel 800 × 400
    // that leaves 800 - 20 = 780 by 400 - 10 - 300 = 90, spanning y -190 .. -100 around the
    // panel's centre.
    bar->Stretch(10, 10, 10, 300);  // a strip along the bottom
    EXPECT_EQ(bar->size(), (Vec2{780, 90}));
    // The rect is relative to the element's own pivot, here its centre, so it starts at minus half
    // the size.
    EXPECT_EQ(bar->rect(), (Rect{-390, -45, 780, 90}));
    EXPECT_EQ(bar->transform()->localPosition.xy(), (Vec2{0, -145}));
    panel->SetSizeDelta({1000, 600});
    EXPECT_EQ(bar->size(), (Vec2{980, 290}));
    // The centre stays put although the bar grows: the panel's bottom and top edges each move out
    // by 100, giving y -290 .. 0.
    EXPECT_EQ(bar->transform()->localPosition.xy(), (Vec2{0, -145}));
    // Moving a pinned element through its Transform is what anchoredPosition reports.
    UiRect* pin = UiRect::Create("Pin", panel->transform());
    // The panel is now 1000 × 600, so its top-left is (-500, 300) and the pin starts at (-480,
    // 280).
    pin->Layout({0, 1}, {0, 1}, {0, 1}, {20, -20}, {50, 50});
    pin->transform()->localPosition.x += 30;
    EXPECT_EQ(pin->anchoredPosition(), (Vec2{50, -20}));
    // Anchors change: the pinned element goes with them.
    pin->SetAnchors({1, 1}, {1, 1});
    // The offset (50, -20) is kept and measured from the new anchor (500, 300). Only the anchors
    // moved; the pivot is still the pin's top-left.
    EXPECT_EQ(pin->transform()->localPosition.xy(), (Vec2{550, 280}));
}

TEST_F(UiCanvasTest, UiPositionsAreWorldPositionsOfTheCanvasCamera) {
    SetScreenSize(1920, 1080);
    Camera* cam = MakeCamera();
    // An off-origin camera shows that the canvas offset is added to the camera's position: (2, 1)
    // + (216, -108) / 108 = (4, 0).
    cam->transform()->localPosition = {2, 1, -10};
    Canvas* canvas = MakeCanvas("Canvas", cam);
    UiRect* r = UiRect::Create("Marker", canvas->transform());
    r->Center({216, -108}, {10, 10});
    Frames(1);
    const Vec3 world = r->transform()->position();
    EXPECT_NEAR(world.x, 4, 1e-4);  // 108 reference pixels = 1 unit on a 10-unit-high view
    EXPECT_NEAR(world.y, 0, 1e-4);
    const Rect screen = r->ScreenRect();
    const Vec2 viaCamera = cam->WorldToScreenPoint(world.xy());
    EXPECT_NEAR(viaCamera.x, screen.x + screen.w / 2, 1e-2);
    EXPECT_NEAR(viaCamera.y, screen.y + screen.h / 2, 1e-2);
    // Moving to another element's world position puts it on that element on screen.
    UiRect* other = UiRect::Create("Ray", canvas->transform());
    // Anchored at another corner, yet with the same size and a centred pivot as the marker, so
    // equal world positions must also give equal top-left corners.
    other->Layout({0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 300}, {10, 10});
    other->transform()->SetPosition(world);
    EXPECT_NEAR(other->ScreenRect().x, screen.x, 1e-2);
    EXPECT_NEAR(other->ScreenRect().y, screen.y, 1e-2);
}

TEST_F(UiCanvasTest, TheCanvasFollowsTheCameraItIsGiven) {
    Camera* first = MakeCamera("First");
    first->rect = {0, 0, 0.5f, 1};
    Camera* second = MakeCamera("Second", "Untagged");
    second->rect = {0.5f, 0, 0.5f, 1};
    second->depth = 1;
    Canvas* canvas = MakeCanvas("Popup", first, 200);
    UiRect* full = UiRect::Create("Cover", canvas->transform());
    full->Stretch();
    full->gameObject->AddComponent<Image>();
    Frames(1);
    // The number is copied out before the next frame records new quads; later checks look the quad
    // up again.
    const float firstX = device.FindQuad("Cover")->corners[0].x;
    canvas->camera = second;
    Frames(1);
    EXPECT_LT(firstX, 1);
    EXPECT_NEAR(device.FindQuad("Cover")->corners[0].x, 640, 1e-3);
    // Its camera gone, it covers the window.
    GameObject::Destroy(second->gameObject);
    Frames(2);
    EXPECT_NEAR(device.FindQuad("Cover")->corners[0].x, 0, 1e-3);
    EXPECT_NEAR(device.FindQuad("Cover")->corners[2].x, 1280, 1e-3);
}

TEST_F(UiCanvasTest, DrawsParentsBeforeChildrenAndLaterSiblingsOnTop) {
    Canvas* canvas = MakeCanvas();
    Image* a = MakeImage("A", canvas, {}, {100, 100});
    MakeImage("A1", a, {}, {50, 50});
    Image* a2 = MakeImage("A2", a, {}, {50, 50});
    MakeImage("A2x", a2, {}, {20, 20});
    Image* b = MakeImage("B", canvas, {}, {100, 100});
    Image* hidden = MakeImage("Hidden", b, {}, {10, 10});
    hidden->gameObject->SetActive(false);
    Frames(1);
    // Depth-first order: each image, then its children with their whole subtrees. The inactive one
    // leaves no quad.
    EXPECT_EQ(device.quadNames(), (std::vector<std::string>{"A", "A1", "A2", "A2x", "B"}));
    a->transform()->SetAsLastSibling();
    // Moving A2 to the front carries A2x along, so both now come before A1.
    a2->transform()->SetAsFirstSibling();
    Frames(1);
    EXPECT_EQ(device.quadNames(), (std::vector<std::string>{"B", "A", "A2", "A2x", "A1"}));
}

TEST_F(UiCanvasTest, CanvasesDrawBySortingOrderAfterTheWorld) {
    MakeCamera();
    MakeRenderer("World");
    // Created before the lower canvas on purpose: creation order alone would draw Popup before
    // Hud.
    Canvas* top = MakeCanvas("Top", nullptr, 200);
    MakeImage("Popup", top, {}, {100, 100});
    Canvas* low = MakeCanvas("Low", nullptr, 0);
    MakeImage("Hud", low, {}, {100, 100});
    Frames(1);
    EXPECT_EQ(device.quadNames(), (std::vector<std::string>{"World", "Hud", "Popup"}));
}

}  // namespace
}  // namespace lb::test
