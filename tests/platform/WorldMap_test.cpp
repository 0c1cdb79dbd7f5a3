// The world map that drawing uses is kept between frames, yet always agrees with the transform
// chain: a write to any local field, of the object or of a parent, and a new parent all show.
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/GameObject.h"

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
