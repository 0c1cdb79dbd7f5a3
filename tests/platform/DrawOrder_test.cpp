/*
 * Renders small scenes into a recording device and compares the names drawn, in sequence, with the
 * expected order. Sprites are sorted by layer, then order in layer, then depth with larger z
 * first, and last by creation. Cameras go by their own depth, and canvases follow the camera they
 * belong to. The scene is changed between frames, so the tests also show that the order is worked
 * out afresh and that sleeping or destroyed renderers drop out.
 */
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/CanvasDrawer.h"
#include "platform/RenderSystem.h"

namespace lb::test {
namespace {

struct Item {
    const char* name;
    SortingLayer layer;
    int order;
    float z;
};

// One sorting case. The label serves both as the printed parameter and, after cleaning, as the
// test's name, so it has to be unique.
struct OrderCase {
    const char* label;
    std::vector<Item> items;             // created in this order
    std::vector<std::string> expected;   // drawn in this order
};

// GoogleTest finds this overload through the argument's namespace and prints the label in place of
// the raw bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.label; }

// The same fixture serves the table of cases and the plain tests below. The plain ones have no
// parameter, so they must not call GetParam().
class DrawOrderTest : public RenderTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrderTest, DrawsInLayerOrderDepthThenCreationOrder) {
    MakeCamera();
    for (const Item& it : GetParam().items) {
        SpriteRenderer* r = MakeRenderer(it.name, {0, 0, it.z});
        r->sortingLayer = it.layer;
        r->sortingOrder = it.order;
    }
    Frames(1);
    EXPECT_EQ(device.quadNames(), GetParam().expected);
}

using L = SortingLayer;
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrderTest,
    ::testing::Values(
        OrderCase{"layers beat order and depth",
                  {{"fx", L::Effect, -100, -50}, {"bg", L::Background, 100, -50}, {"zombie", L::Zombie, 0, 50}},
                  {"bg", "zombie", "fx"}},
        OrderCase{"order in layer beats depth",
                  {{"high", L::Default, 2, 10}, {"low", L::Default, 1, -10}},
                  {"low", "high"}},
        OrderCase{"smaller z is nearer and drawn later",
                  {{"near", L::Zombie, 0, -4.5f}, {"far", L::Zombie, 0, 2.f}, {"mid", L::Zombie, 0, 0}},
                  {"far", "mid", "near"}},
        OrderCase{"ties keep creation order",
                  {{"first", L::Default, 0, 1}, {"second", L::Default, 0, 1}, {"third", L::Default, 0, 1}},
                  {"first", "second", "third"}},
        OrderCase{"negative orders sort below zero",
                  {{"zero", L::UI, 0, 0}, {"minus", L::UI, -3, 0}},
                  {"minus", "zero"}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "ties keep creation
        // order" becomes "ties_keep_creation_order". The cast matters because isalnum is undefined
        // for negative char values.
        std::string s = info.param.label;
        for (char& c : s)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return s;
    });

TEST_F(DrawOrderTest, DepthFollowsTheObjectEveryFrameAndInactiveObjectsAreSkipped) {
    MakeCamera();
    SpriteRenderer* a = MakeRenderer("a", {0, 0, 1});
    SpriteRenderer* b = MakeRenderer("b", {0, 0, 2});
    SpriteRenderer* hidden = MakeRenderer("hidden");
    hidden->gameObject->SetActive(false);
    Frames(1);
    // Larger z is farther away, so b at 2 is drawn before a at 1, although a was created first.
    EXPECT_EQ(device.quadNames(), (std::vector<std::string>{"b", "a"}));
    // A walker sets its depth to its y each frame: the order follows.
    a->transform()->localPosition.z = 3;
    b->SetEnabled(false);
    hidden->gameObject->SetActive(true);
    Frames(1);
    EXPECT_EQ(device.quadNames(), (std::vector<std::string>{"a", "hidden"}));
}

TEST_F(DrawOrderTest, CamerasDrawByDepthEachClearingAndClippingItsViewport) {
    Camera* back = MakeCamera("BlackCamera", "");
    back->depth = -1;
    // This camera is here only to paint the whole window black behind the pillarboxed one; with
    // the lowest depth it runs first.
    back->drawsWorld = false;
    back->backgroundColor = Color::Black();
    Camera* main = MakeCamera();
    // On the 1280-pixel window this gives a left edge of 0.125 * 1280 = 160 and a width of 0.75 *
    // 1280 = 960, the numbers expected below.
    main->rect = {0.125f, 0, 0.75f, 1};  // pillarboxed
    main->backgroundColor = Color::Hex(0x336699);
    Camera* overlay = MakeCamera("Overlay", "");
    overlay->depth = 5;
    overlay->clearFlags = Camera::ClearFlags::Nothing;
    MakeRenderer("s");
    Frames(1);

    using K = RecordingRenderDevice::Kind;
    std::vector<std::string> seq;
    for (const auto& c : device.calls()) {
        if (c.kind == K::Clear) seq.push_back("clear " + std::to_string(c.rect.x) + "," + std::to_string(c.rect.w));
        // Clip calls with an empty rectangle are left out, so the sequence holds only the
        // viewports really set.
        if (c.kind == K::Clip && c.rect.w > 0) seq.push_back("clip " + std::to_string(c.rect.x));
        if (c.kind == K::Quad) seq.push_back(c.name);
    }
    // The black camera clears the whole window and draws no world; the main camera clears only
    // its viewport; the overlay camera does not clear but draws the world again on top.
    EXPECT_EQ(seq, (std::vector<std::string>{"clear 0,1280", "clip 0", "clear 160,960", "clip 160", "s", "clip 0", "s"}));
    // The black camera was created earlier and is enabled too, but it was made with an empty tag,
    // so it is not chosen.
    EXPECT_EQ(Camera::main(), main);
}

// A canvas that draws nothing and only logs its name, along with whether it was drawn for a camera
// or as an overlay. The log belongs to the test and has to outlive the drawing.
class TestCanvas : public Component, public CanvasDrawer {
public:
    TestCanvas(std::string n, const Camera* cam, int order, std::vector<std::string>* log)
        : name_(std::move(n)), cam_(cam), order_(order), log_(log) {}
    const Camera* canvasCamera() const override { return cam_; }
    int canvasSortingOrder() const override { return order_; }
    void DrawCanvas(RenderDevice&, const Camera* cam) override { log_->push_back(name_ + (cam ? "@cam" : "@overlay")); }

protected:
    // Registration follows the enabled state, so the render system does not keep a pointer to a
    // canvas that has been switched off.
    void OnEnable() override { RenderSystem::Get().AddCanvas(this); }
    void OnDisable() override { RenderSystem::Get().RemoveCanvas(this); }

private:
    std::string name_;
    const Camera* cam_;
    int order_;
    std::vector<std::string>* log_;
};

TEST_F(DrawOrderTest, CanvasesDrawAfterTheirCameraByOrderAndOverlaysLast) {
    Camera* cam = MakeCamera();
    GameObject* o = GameObject::Create("ui");
    Camera* disabled = MakeCamera("Off", "");
    disabled->SetEnabled(false);
    std::vector<std::string> log;
    // Even with the lowest order this one comes after both camera canvases: order is compared only
    // within a camera's group or among the overlays, where -10 puts it ahead of the orphan's 0.
    o->AddComponent<TestCanvas>("overlay", nullptr, -10, &log);
    o->AddComponent<TestCanvas>("popup", cam, 200, &log);
    o->AddComponent<TestCanvas>("hud", cam, 0, &log);
    o->AddComponent<TestCanvas>("orphan", disabled, 0, &log);  // its camera is off: drawn as overlay
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"hud@cam", "popup@cam", "overlay@overlay", "orphan@overlay"}));
}

}  // namespace
TEST_F(DrawOrderTest, RenderersThatSleepAndWakeAreDrawnOnceInCreationOrder) {
    MakeCamera();
    std::vector<SpriteRenderer*> r;
    for (const char* name : {"r0", "r1", "r2", "r3", "r4"}) r.push_back(MakeRenderer(name));
    const size_t before = RenderSystem::Get().rendererCount();
    Frames(1);
    // Off and on again within one frame, off for good, destroyed: as pooled copies come and go.
    r[1]->gameObject->SetActive(false);
    r[1]->gameObject->SetActive(true);
    r[3]->SetEnabled(false);
    // Destroy takes effect at the end of the frame, so r2 is still drawn once more and is missing
    // only from the second frame on.
    GameObject::Destroy(r[2]->gameObject);
    r[1]->SetEnabled(true);  // already on: no second entry
    Frames(1);
    // r1 was taken out and put back, yet it keeps its place between r0 and r2, because the order
    // follows creation and not the latest time of enabling.
    EXPECT_EQ(device.quadNames(), (std::vector<std::string>{"r0", "r1", "r2", "r4"}));  // gone at the frame's end
    Frames(1);
    EXPECT_EQ(device.quadNames(), (std::vector<std::string>{"r0", "r1", "r4"}));
    // Two are gone: r3, which was disabled, and r2, which was destroyed. The off and on of r1 and
    // its repeated enabling leave the count alone.
    EXPECT_EQ(RenderSystem::Get().rendererCount(), before - 2);
    r[3]->SetEnabled(true);
    Frames(1);
    // r3 returns to its old place before r4 instead of joining at the end.
    EXPECT_EQ(device.quadNames(), (std::vector<std::string>{"r0", "r1", "r3", "r4"}));
    EXPECT_EQ(RenderSystem::Get().rendererCount(), before - 1);
}

}  // namespace lb::test
