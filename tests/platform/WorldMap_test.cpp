// The world map that drawing uses is kept between frames, yet always agrees with the transform
// chain: a write to any local field, of the object or of a parent, and a new parent all show,
// in the maps asked for directly and in what the frames draw.
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "RenderFixture.h"
#include "platform/CanvasDrawer.h"
#include "platform/GameObject.h"
#include "platform/RenderSystem.h"

namespace lb::test {
namespace {

class WorldMapTest : public EngineTest {};

void ExpectAgrees(const Transform& t, const std::string& what) {
    const WorldMap& m = t.worldMap();
    for (const Vec2 p : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{-2.5f, 3}}) {
        const Vec2 a = m.Apply(p), b = t.TransformPoint(p);
        EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
        EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    }
    EXPECT_NEAR(m.z, t.position().z, 1e-5f) << what;
}

TEST_F(WorldMapTest, FollowsEveryChangeUpTheChainAndNothingElse) {
    GameObject* root = GameObject::Create("zombie");
    GameObject* body = GameObject::Create("body", &root->transform);
    GameObject* arm = GameObject::Create("arm", &body->transform);
    GameObject* other = GameObject::Create("other");
    root->transform.localPosition = {3, -1, -1};
    body->transform.localRotation = 20;
    arm->transform.localPosition = {0.5f, 0.2f, -0.01f};
    arm->transform.localScale = {-1, 1.5f, 1};
    ExpectAgrees(arm->transform, "built");
    const WorldMap* kept = &arm->transform.worldMap();
    const float before = kept->tx;
    EXPECT_EQ(arm->transform.worldMap().tx, before) << "asked again, unchanged";

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Change> changes{
        {"the root walks", [&] { root->transform.localPosition.x -= 0.02f; }},
        {"the root's depth follows its y", [&] { root->transform.localPosition.z = -1.5f; }},
        {"the body turns", [&] { body->transform.localRotation = -15; }},
        {"the body grows", [&] { body->transform.localScale = {1.2f, 1.2f, 1}; }},
        {"the arm swings", [&] { arm->transform.localRotation = 25; }},
        {"the arm moves itself", [&] { arm->transform.SetPosition(Vec2{1, 1}); }},
        {"the arm changes parent", [&] { arm->transform.SetParent(&other->transform); }},
        {"its new parent moves", [&] { other->transform.localPosition = {-4, 2, 0}; }},
        {"back to the root", [&] { arm->transform.SetParent(&root->transform, true); }},
    };
    for (const Change& c : changes) {
        c.apply();
        ExpectAgrees(arm->transform, c.what);
    }
}

}  // namespace
}  // namespace lb::test

namespace lb::test {
namespace {

// A frame sorts and draws the world with every map checked once: what moved between two frames,
// or while the canvases drew, is drawn where the transform chain puts it now.
class DrawnPlaceTest : public RenderTest {
protected:
    // Where `r`'s sprite lands for `cam` by the chain as it stands (TransformPoint, not the
    // kept map), against the corners of the named quad drawn `nth` (0: the first).
    void ExpectDrawnWhereTheChainSays(const SpriteRenderer& r, const Camera& cam, int nth, const std::string& what) {
        Vec2 world[4];
        ASSERT_TRUE(r.WorldCorners(world));
        const CameraView view = cam.ViewFor(1280, 720);
        std::vector<const RecordingRenderDevice::Call*> drawn;
        for (const auto* q : device.quads())
            if (q->name == r.sprite->name) drawn.push_back(q);
        ASSERT_GT(drawn.size(), static_cast<size_t>(nth)) << what << ": " << r.sprite->name << " not drawn";
        for (int i = 0; i < 4; ++i) {
            const Vec2 want = view.WorldToScreen(world[i]), got = drawn[static_cast<size_t>(nth)]->corners[static_cast<size_t>(i)];
            EXPECT_NEAR(got.x, want.x, 1e-2f) << what << ": " << r.sprite->name << " corner " << i;
            EXPECT_NEAR(got.y, want.y, 1e-2f) << what << ": " << r.sprite->name << " corner " << i;
        }
    }
};

TEST_F(DrawnPlaceTest, EachFrameDrawsWhereTheChainPutsEveryPart) {
    Camera* cam = MakeCamera();
    SpriteRenderer* body = MakeRenderer("body", {-2, 0, -1});
    SpriteRenderer* arm = MakeRenderer("arm", {0.4f, 0.3f, -0.01f});
    SpriteRenderer* head = MakeRenderer("head", {0, 0.6f, -0.02f});
    SpriteRenderer* crate = MakeRenderer("crate", {3, -1, 0});
    arm->transform()->SetParent(body->transform());
    head->transform()->SetParent(body->transform());
    Transform& root = *body->transform();
    Frames(1);

    struct Change {
        const char* what;
        std::function<void()> apply;
        std::vector<std::string> order;  // drawn afterwards, first to last
    };
    const std::vector<std::string> standing{"crate", "body", "arm", "head"};
    const std::vector<Change> changes{
        {"the zombie walks", [&] { root.localPosition.x += 0.25f; }, standing},
        {"the zombie turns and grows", [&] { root.localRotation = 12; root.localScale = {1.3f, 1.3f, 1}; }, standing},
        {"the arm swings", [&] { arm->transform()->localRotation = -40; }, standing},
        {"the arm is handed to the crate", [&] { arm->transform()->SetParent(crate->transform()); },
         {"crate", "arm", "body", "head"}},
        {"the crate moves with it", [&] { crate->transform()->localPosition = {1, 2, 0}; },
         {"crate", "arm", "body", "head"}},
        {"back on the zombie, world place kept", [&] { arm->transform()->SetParent(&root, true); },
         {"crate", "arm", "body", "head"}},
        {"asleep while the zombie moves, then awake (a pooled copy)",
         [&] {
             body->gameObject->SetActive(false);
             Frames(1);
             root.localPosition = {-1, 1, -1};
             Frames(1);
             body->gameObject->SetActive(true);
         },
         {"crate", "arm", "body", "head"}},
        {"the head goes under the body", [&] { head->sortingOrder = -1; }, {"head", "crate", "arm", "body"}},
        {"the crate comes to the front", [&] { crate->transform()->localPosition.z = -5; },
         {"head", "arm", "body", "crate"}},
    };
    for (const Change& c : changes) {
        c.apply();
        Frames(1);
        EXPECT_EQ(device.quadNames(), c.order) << c.what;
        for (const SpriteRenderer* r : {body, arm, head, crate}) ExpectDrawnWhereTheChainSays(*r, *cam, 0, c.what);
    }
}

// A canvas that moves an object as it draws, as a canvas places itself for its camera.
class MovingCanvas : public Component, public CanvasDrawer {
public:
    MovingCanvas(const Camera* cam, Transform* moved) : cam_(cam), moved_(moved) {}
    const Camera* canvasCamera() const override { return cam_; }
    int canvasSortingOrder() const override { return 0; }
    void DrawCanvas(RenderDevice&, const Camera*) override { moved_->localPosition.x += 1; }

protected:
    void OnEnable() override { RenderSystem::Get().AddCanvas(this); }
    void OnDisable() override { RenderSystem::Get().RemoveCanvas(this); }

private:
    const Camera* cam_;
    Transform* moved_;
};

TEST_F(DrawnPlaceTest, ACameraAfterACanvasThatMovedSomethingDrawsItWhereItIsNow) {
    Camera* main = MakeCamera();
    Camera* overlay = MakeCamera("Overlay", "");
    overlay->depth = 5;
    overlay->clearFlags = Camera::ClearFlags::Nothing;
    SpriteRenderer* body = MakeRenderer("body", {-2, 0, -1});
    SpriteRenderer* arm = MakeRenderer("arm", {0.4f, 0.3f, 0});
    arm->transform()->SetParent(body->transform());
    GameObject::Create("hud")->AddComponent<MovingCanvas>(main, body->transform());
    Frames(1);
    ASSERT_EQ(device.quadNames(), (std::vector<std::string>{"body", "arm", "body", "arm"}));
    // The overlay camera drew after the canvas moved the body by a unit.
    ExpectDrawnWhereTheChainSays(*arm, *overlay, 1, "the overlay's arm");
    ExpectDrawnWhereTheChainSays(*body, *overlay, 1, "the overlay's body");
    EXPECT_NEAR(device.quads()[3]->corners[0].x - device.quads()[1]->corners[0].x, main->pixelsPerUnit(), 1e-2f)
        << "the main camera drew it a unit to the left, before the canvas";
}

}  // namespace
}  // namespace lb::test
