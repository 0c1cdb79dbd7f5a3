/*
 * Checks the trigger step and the point queries on small laid-out scenes, and then the step
 * against a brute-force count. A scene places colliders beside Probes, moves or switches them,
 * runs a frame and compares the entries the Probes noted. A move is noticed only when the next
 * frame runs, while the point queries answer without one. The shape test calls the overlap maths
 * alone; the crowd test relies on that same maths, so it checks which pairs the step finds, not
 * the maths itself.
 */
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/Physics2D.h"

namespace lb::test {
namespace {

// Notes every trigger entry its object receives.
class Probe : public Component {
public:
    std::vector<std::string> hits;
    bool deactivateOther = false;  // plays a pool taking the other object back

protected:
    void OnTriggerEnter2D(Collider2D* other) override {
        hits.push_back(other->gameObject->name);
        if (deactivateOther) other->gameObject->SetActive(false);
    }
};

class PhysicsTest : public EngineTest {
protected:
    struct Thing {
        GameObject* obj;
        Probe* probe;
    };
    // size is the full width and height, unlike the half extents Shape2D::Box takes below: {2, 2}
    // at the origin reaches to 1 on each side.
    Thing Box(const char* name, Vec2 at, Vec2 size, bool trigger) {
        GameObject* o = GameObject::Create(name);
        o->transform.localPosition = Vec3{at};
        auto* c = o->AddComponent<BoxCollider2D>();
        c->size = size;
        c->isTrigger = trigger;
        return {o, o->AddComponent<Probe>()};
    }
    Thing Circle(const char* name, Vec2 at, float radius, bool trigger) {
        GameObject* o = GameObject::Create(name);
        o->transform.localPosition = Vec3{at};
        auto* c = o->AddComponent<CircleCollider2D>();
        c->radius = radius;
        c->isTrigger = trigger;
        return {o, o->AddComponent<Probe>()};
    }
    static void MoveTo(GameObject* o, Vec2 at) { o->transform.localPosition = Vec3{at}; }
    using Names = std::vector<std::string>;
};

TEST_F(PhysicsTest, EnterFiresOncePerOverlapStartOnBothObjects) {
    Thing area = Box("area", {0, 0}, {2, 2}, true);
    Thing zombie = Circle("zombie", {5, 0}, 0.5f, false);
    Frames(1);
    EXPECT_TRUE(area.probe->hits.empty());

    // The circle now reaches left to 0.8, inside the area's edge at 1; at x = 5 it stopped at 4.5.
    MoveTo(zombie.obj, {1.3f, 0});
    Frames(1);
    EXPECT_EQ(area.probe->hits, Names{"zombie"});
    EXPECT_EQ(zombie.probe->hits, Names{"area"});

    MoveTo(zombie.obj, {0.2f, 0});  // still inside: nothing new
    Frames(5);
    EXPECT_EQ(area.probe->hits.size(), 1u);

    MoveTo(zombie.obj, {5, 0});
    // This frame lets the step see the two apart; without it the move out and back would pass
    // unnoticed.
    Frames(1);
    MoveTo(zombie.obj, {1.3f, 0});
    Frames(1);
    EXPECT_EQ(area.probe->hits, (Names{"zombie", "zombie"}));
    EXPECT_EQ(zombie.probe->hits, (Names{"area", "area"}));
}

TEST_F(PhysicsTest, SolidPairsAndCollidersOfOneObjectDoNotTrigger) {
    Thing a = Box("a", {0, 0}, {2, 2}, false);
    Thing b = Box("b", {0.5f, 0}, {2, 2}, false);
    // The circle also overlaps its own object's box, and must give no entry for that. b gets an
    // entry too, though its collider is solid: one trigger in the pair is enough for both.
    auto* second = a.obj->AddComponent<CircleCollider2D>();
    second->isTrigger = true;
    Frames(2);
    EXPECT_EQ(a.probe->hits, Names{"b"});  // only through its trigger circle
    EXPECT_EQ(b.probe->hits, Names{"a"});
}

TEST_F(PhysicsTest, InactiveOrDisabledCollidersTakeNoPartAndReturnAsNew) {
    Thing area = Box("area", {0, 0}, {2, 2}, true);
    Thing zombie = Circle("zombie", {0, 0}, 0.5f, false);
    zombie.obj->SetActive(false);
    Frames(2);
    EXPECT_TRUE(area.probe->hits.empty());

    zombie.obj->SetActive(true);
    Frames(1);
    EXPECT_EQ(area.probe->hits.size(), 1u);
    EXPECT_EQ(Physics2D::Get().overlappingPairs(), 1);

    // Leaving while overlapping drops the pair, so coming back is a new entry.
    zombie.obj->SetActive(false);
    // No frame has run since SetActive: switching the object off drops the pair at once.
    EXPECT_EQ(Physics2D::Get().overlappingPairs(), 0);
    Frames(1);
    zombie.obj->SetActive(true);
    Frames(1);
    EXPECT_EQ(area.probe->hits.size(), 2u);

    zombie.obj->GetComponent<CircleCollider2D>()->SetEnabled(false);
    Frames(1);
    zombie.obj->GetComponent<CircleCollider2D>()->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(area.probe->hits.size(), 3u);
}

TEST_F(PhysicsTest, AHandlerThatDeactivatesTheOtherObjectEndsItsDelivery) {
    Thing area = Box("area", {0, 0}, {2, 2}, true);
    area.probe->deactivateOther = true;
    Thing z1 = Circle("z1", {0.5f, 0}, 0.2f, false);
    Thing z2 = Circle("z2", {-0.5f, 0}, 0.2f, false);
    // For each pair the area is told first and puts the circle to sleep, so the circle's own Probe
    // is no longer called. The second pair must still be delivered after the first has been
    // dropped in mid-delivery.
    Frames(1);
    EXPECT_EQ(area.probe->hits, (Names{"z1", "z2"}));
    EXPECT_TRUE(z1.probe->hits.empty());  // gone before its turn
    EXPECT_TRUE(z2.probe->hits.empty());
    EXPECT_EQ(Physics2D::Get().overlappingPairs(), 0);
    EXPECT_EQ(Physics2D::Get().activeColliders(), 1);
}

TEST_F(PhysicsTest, ShapesFollowOffsetScaleAndRotationOfTheHierarchy) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform.localPosition = {10, 0, 0};
    parent->transform.localScale = {2, -2, 1};  // flipped: size is unsigned
    parent->transform.localRotation = 90;
    GameObject* child = GameObject::Create("child", &parent->transform);
    auto* box = child->AddComponent<BoxCollider2D>();
    box->offset = {1, 0};
    box->size = {1, 0.5f};
    // The offset (1, 0) is scaled to (2, 0), turned to (0, 2) and moved by the parent to (10, 2).
    // The size becomes 2 by 1 and turns with it, so the box spans 9.5 to 10.5 in x and 1 to 3 in
    // y.
    const Shape2D s = box->WorldShape();
    EXPECT_NEAR(s.center.x, 10, 1e-4f);
    EXPECT_NEAR(s.center.y, 2, 1e-4f);
    // Turned a quarter: 2 wide along y, 1 along x.
    EXPECT_NEAR(s.max.x - s.min.x, 1, 1e-4f);
    EXPECT_NEAR(s.max.y - s.min.y, 2, 1e-4f);
    EXPECT_TRUE(box->OverlapPoint({10.4f, 2.9f}));
    EXPECT_FALSE(box->OverlapPoint({10.6f, 2}));

    auto* circle = child->AddComponent<CircleCollider2D>();
    circle->radius = 0.5f;
    EXPECT_NEAR(circle->WorldShape().radius, 1, 1e-4f);
}

struct OverlapCase {
    const char* name;
    Shape2D a, b;
    bool overlap;
};

TEST(Shape2DTest, OverlapOfBoxesAndCircles) {
    // Box takes a centre, half extents and degrees, and touching edges count as overlap. Several
    // cases are close calls: the diamond's tip lies at 1.414, past the other box's left side at
    // 1.3; the circle off the corner is 0.849 away with a radius of 0.8; the two pairs of circles
    // are 2.12 and 1.98 apart against radii summing to 2.
    const OverlapCase cases[] = {
        {"boxes apart", Shape2D::Box({0, 0}, {1, 1}, 0), Shape2D::Box({2.1f, 0}, {1, 1}, 0), false},
        {"boxes touching", Shape2D::Box({0, 0}, {1, 1}, 0), Shape2D::Box({2, 0}, {1, 1}, 0), true},
        {"box inside box", Shape2D::Box({0, 0}, {3, 3}, 0), Shape2D::Box({0.5f, 0}, {1, 1}, 0), true},
        // The bounds of a diamond overlap the square, the diamond itself does not.
        {"diamond beside corner", Shape2D::Box({0, 0}, {1, 1}, 45), Shape2D::Box({1.9f, 1.9f}, {0.5f, 0.5f}, 0), false},
        {"diamond tip in box", Shape2D::Box({0, 0}, {1, 1}, 45), Shape2D::Box({1.8f, 0}, {0.5f, 0.5f}, 0), true},
        {"circle off box corner", Shape2D::Box({0, 0}, {1, 1}, 0), Shape2D::Circle({1.6f, 1.6f}, 0.8f), false},
        {"circle on box side", Shape2D::Box({0, 0}, {1, 1}, 0), Shape2D::Circle({1.7f, 0}, 0.8f), true},
        {"circle in turned box", Shape2D::Circle({0, 1.3f}, 0.2f), Shape2D::Box({0, 0}, {1.5f, 0.2f}, 90), true},
        {"circles apart", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({1.5f, 1.5f}, 1), false},
        {"circles overlapping", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({1.4f, 1.4f}, 1), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shape2D::Overlap(c.a, c.b), c.overlap) << c.name;
        // Both orders are tried, since a box against a circle and a circle against a box must
        // agree.
        EXPECT_EQ(Shape2D::Overlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

TEST_F(PhysicsTest, OverlapPointPicksTheTopmostThenTheNewest) {
    Thing back = Box("back", {0, 0}, {4, 4}, false);
    Thing front = Box("front", {0, 0}, {1, 1}, true);
    front.obj->transform.localPosition.z = -1;  // nearer the viewer
    // Its left side lies exactly at x = 1.5, so the point queried there is on the edge and still
    // counts as inside.
    Thing later = Box("later", {2.5f, 0}, {2, 2}, false);

    auto hit = [](Vec2 p) -> GameObject* {
        Collider2D* c = Physics2D::OverlapPoint(p);
        return c ? c->gameObject : nullptr;
    };
    EXPECT_EQ(hit({0, 0}), front.obj);
    EXPECT_EQ(hit({1.5f, 0}), later.obj);  // same z as back: the newer one
    EXPECT_EQ(hit({1.9f, 1.9f}), back.obj);
    EXPECT_EQ(hit({9, 9}), nullptr);
    front.obj->SetActive(false);
    EXPECT_EQ(hit({0, 0}), back.obj);

    std::vector<Collider2D*> all;
    // Filled in the order OverlapPoint ranks them, topmost first and then newest.
    ASSERT_EQ(Physics2D::OverlapPointAll({1.5f, 0}, all), 2);
    EXPECT_EQ(all[0]->gameObject, later.obj);
    EXPECT_EQ(all[1]->gameObject, back.obj);
}

// A crowd moving about: the sweep must report exactly the entries an all-pairs test finds.
// A crowd moving at random, with one in `triggerEvery` colliders a trigger (1: all of them, 0:
// only the first): the sweep's entries against a check of every pair. The step keeps its order
// from frame to frame while the same colliders take part, so some crowds also have members
// sleeping and waking every frame, or are scattered across the field now and then.
struct Crowd {
    int triggerEvery;
    bool comeAndGo;
    bool scatter;
};
class PhysicsCrowdTest : public PhysicsTest, public testing::WithParamInterface<Crowd> {};

TEST_P(PhysicsCrowdTest, EntriesMatchAnAllPairsCheck) {
    const Crowd crowd = GetParam();
    const int triggerEvery = crowd.triggerEvery;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-9, 9), y(-4, 4), r(0.1f, 0.6f), step(-0.3f, 0.3f);
    std::vector<Thing> things;
    std::vector<Collider2D*> colliders;
    static std::vector<std::string> names;
    names.clear();
    // Filled in full before the first c_str() is taken, because growing the vector could move the
    // strings and invalidate pointers already handed out.
    for (int i = 0; i < 320; ++i) names.push_back(std::to_string(i).insert(0, 1, 'c'));
    for (int i = 0; i < 320; ++i) {
        // The check of triggerEvery also keeps 0 out of the modulo. 5 makes 64 of the 320
        // triggers, 40 makes 8.
        const bool trigger = triggerEvery ? i % triggerEvery == 0 : i == 0;
        Thing t = (i % 2) ? Circle(names[i].c_str(), {x(rng), y(rng)}, r(rng), trigger)
                          : Box(names[i].c_str(), {x(rng), y(rng)}, {r(rng) * 2, r(rng) * 3}, trigger);
        if (i % 3 == 0) t.obj->transform.localRotation = x(rng) * 10;
        things.push_back(t);
        colliders.push_back(t.obj->GetComponent<Collider2D>());
    }
    std::set<std::pair<int, int>> before;
    std::vector<size_t> expected(things.size(), 0);
    for (int frame = 0; frame < 30; ++frame) {
        // The pairs are worked out before the frame runs, and the crowd moves after it, so the
        // check and the step look at the same places.
        std::set<std::pair<int, int>> now;
        for (size_t i = 0; i < colliders.size(); ++i)
            for (size_t j = i + 1; j < colliders.size(); ++j) {
                if (!colliders[i]->isTrigger && !colliders[j]->isTrigger) continue;
                // activeSelf is enough here, as nothing has a parent and no collider is switched
                // off by itself.
                if (!colliders[i]->gameObject->activeSelf() || !colliders[j]->gameObject->activeSelf()) continue;
                if (Shape2D::Overlap(colliders[i]->WorldShape(), colliders[j]->WorldShape()))
                    now.insert({static_cast<int>(i), static_cast<int>(j)});
            }
        // Only a pair absent a frame ago is an entry, and it counts for both objects: overlap in
        // frames 3, 4 and 6 makes two entries for each.
        for (auto& p : now)
            if (!before.count(p)) ++expected[p.first], ++expected[p.second];
        before = now;
        Frames(1);
        for (Thing& t : things) {
            Vec3 at = t.obj->transform.localPosition;
            MoveTo(t.obj, {at.x + step(rng), at.y + step(rng)});
            if (crowd.scatter && frame % 10 == 9) MoveTo(t.obj, {x(rng), y(rng)});
        }
        // As many wake as go to sleep, so the count alone does not tell that others take part.
        for (int k = 0; crowd.comeAndGo && k < 6; ++k) {
            GameObject* a = things[rng() % things.size()].obj;
            GameObject* b = things[rng() % things.size()].obj;
            // Equal states are skipped, which covers drawing one object twice; otherwise one
            // sleeps as the other wakes.
            if (a->activeSelf() == b->activeSelf()) continue;
            a->SetActive(!a->activeSelf());
            b->SetActive(!b->activeSelf());
        }
        // Until this puts 80 of the 320 to sleep, everyone is awake and the swaps above find no
        // unequal pair. It includes thing 0, the only trigger when triggerEvery is 0, which then
        // sleeps until a swap wakes it.
        if (crowd.comeAndGo && frame == 0)
            for (size_t i = 0; i < things.size(); i += 4) things[i].obj->SetActive(false);
    }
    size_t total = 0;
    for (size_t i = 0; i < things.size(); ++i) {
        EXPECT_EQ(things[i].probe->hits.size(), expected[i]) << names[i];
        total += expected[i];
    }
    // Each entry adds 2 to the total, so more than 2 means at least two entries for a lone
    // trigger.
    EXPECT_GT(total, triggerEvery ? 100u : 2u);  // the crowd really met
}

INSTANTIATE_TEST_SUITE_P(Crowds, PhysicsCrowdTest,
                         testing::Values(Crowd{5, false, false}, Crowd{1, false, false}, Crowd{0, false, false},
                                         Crowd{40, false, false}, Crowd{5, true, false}, Crowd{5, false, true},
                                         Crowd{0, true, true}));

}  // namespace
}  // namespace lb::test
