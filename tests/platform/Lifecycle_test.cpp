/*
 * Checks when the engine calls a component's callbacks, by having small test components write to a
 * log that is compared whole, so a missing, extra or misplaced call fails. Tests create, switch,
 * destroy or load objects and then run frames; none calls a callback directly. The Probe
 * components share g_calls, which the fixture empties before each test, while others log to a
 * vector of their own. The transform test at the end runs no frames and resets the engine itself.
 */
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/Resources.h"

namespace lb::test {
namespace {

std::vector<std::string> g_calls;

// Logs each callback as tag and name, such as "p.Awake", so several probes can share one log.
// Updates are only counted, which keeps the log independent of how many frames run.
class Probe : public Component {
public:
    explicit Probe(std::string n) : tag_(std::move(n)) {}
    int updates = 0;

protected:
    void Awake() override { g_calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag_ + ".Start"); }
    void Update(float) override { ++updates; }
    void OnDisable() override { g_calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Emptied after the base SetUp, so whatever its Reset makes a leftover Probe log is
        // dropped too.
        g_calls.clear();
    }
};

TEST_F(LifecycleTest, CallbacksRunInOrderAcrossActivationAndDestroy) {
    GameObject* o = GameObject::Create("o");
    Probe* p = o->AddComponent<Probe>("p");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    Frames(2);
    EXPECT_EQ(p->updates, 2);
    o->SetActive(false);
    Frames(1);
    EXPECT_EQ(p->updates, 2);
    o->SetActive(true);
    // The object is awake again by now, so destroying it must log one more OnDisable before
    // OnDestroy. Start is not logged again, since it runs once in a component's life.
    GameObject::Destroy(o);
    EXPECT_TRUE(o->destroyed());  // flagged now, gone when the frame ends
    EXPECT_EQ(Engine::Get().objects().size(), 1u);
    Frames(1);
    EXPECT_EQ(GameObject::Find("o"), nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.OnDisable",
                                                  "p.OnEnable", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveParentDefersAwakeUntilFirstActivation) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    // The child's own switch is on; only the parent above it is off. Waking the parent must then
    // give the child the Awake it missed, before its OnEnable.
    GameObject* child = GameObject::Create("child", &parent->transform);
    child->AddComponent<Probe>("c");
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, TemplateBuilderFinishesBeforeCallbacks) {
    int seenValue = -1;
    struct Wired : Component {
        int value = 0;
        int* seen = nullptr;
        void Awake() override { *seen = value; }
    };
    Resources::RegisterTemplate("T", [&](GameObject& root) {
        auto* w = root.AddComponent<Wired>();
        // An Awake run inside AddComponent would find seen still null and write through it.
        w->seen = &seenValue;
        w->value = 42;  // set after AddComponent: Awake must still see it
    });
    GameObject* o = Instantiate(*Resources::LoadTemplate("T"), Vec3{3, 4, 0});
    EXPECT_EQ(seenValue, 42);
    EXPECT_EQ(o->transform.position(), (Vec3{3, 4, 0}));
    // The template's builder refers to this test's seenValue, so it must not be called after the
    // test returns.
    Resources::ClearAll();
}

TEST_F(LifecycleTest, UpdatesFollowCreationOrderAndStartPrecedesFirstUpdate) {
    struct Order : Component {
        std::vector<int>* log;
        int id;
        Order(std::vector<int>* l, int i) : log(l), id(i) {}
        void Start() override { log->push_back(-id); }
        void Update(float) override { log->push_back(id); }
    };
    std::vector<int> log;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    // Added to b, then a, then b again: the expected 1, 2, 3 is the order in which components were
    // added, not that of their objects. Starts log the negated id, and on the first frame all of
    // them precede the first update.
    b->AddComponent<Order>(&log, 1);
    a->AddComponent<Order>(&log, 2);
    b->AddComponent<Order>(&log, 3);
    Frames(2);
    EXPECT_EQ(log, (std::vector<int>{-1, -2, -3, 1, 2, 3, 1, 2, 3}));
}

// The frame learns which components have no Update (renderers, colliders) and walks past them;
// that must never cost one that has one an update, a second Start or its place in the order.
TEST_F(LifecycleTest, ComponentsWithoutUpdateAreSkippedWithoutDisturbingTheOthers) {
    struct Idle : Component {
        std::vector<int>* log;
        int id;
        Idle(std::vector<int>* l, int i) : log(l), id(i) {}
        void Start() override { log->push_back(-id); }
    };
    struct Busy : Idle {  // Update comes with a subclass of one that had none
        using Idle::Idle;
        void Update(float) override { log->push_back(id); }
    };
    std::vector<int> log;
    GameObject* first = GameObject::Create("first");
    first->AddComponent<Idle>(&log, 1);
    Busy* busy = GameObject::Create("busy")->AddComponent<Busy>(&log, 2);
    GameObject::Create("idle")->AddComponent<Idle>(&log, 3);
    GameObject::Create("last")->AddComponent<Busy>(&log, 4);
    struct Step {
        const char* what;
        std::function<void()> apply;
        std::vector<int> frame;  // what the next frame logs
    };
    // The steps build on each other: each applies its change to what the earlier ones left, then
    // runs one frame. Components 1 and 3 have no Update, so after the first frame only 2 and 4,
    // and later 5, can log.
    const std::vector<Step> steps{
        {"first frame: every Start, then the updates", [] {}, {-1, -2, -3, -4, 2, 4}},
        {"steady", [] {}, {2, 4}},
        {"an updater off", [&] { busy->SetEnabled(false); }, {4}},
        {"and on again: no second Start", [&] { busy->SetEnabled(true); }, {2, 4}},
        {"an idle one before them destroyed", [&] { GameObject::Destroy(first); }, {2, 4}},
        {"the list closed up", [] {}, {2, 4}},
        {"a new updater joins at the end",
         [&] { GameObject::Create("new")->AddComponent<Busy>(&log, 5); }, {-5, 2, 4, 5}},
        {"an updater's object asleep", [&] { busy->gameObject->SetActive(false); }, {4, 5}},
        {"and awake again", [&] { busy->gameObject->SetActive(true); }, {2, 4, 5}},
    };
    for (const Step& st : steps) {
        st.apply();
        log.clear();
        Frames(1);
        EXPECT_EQ(log, st.frame) << st.what;
    }
}

// What a Start does to the components after it is seen as the walk reaches them, whatever lies
// between (here sleeping copies, as in a pool): one it woke or added starts and updates this
// frame, one it disabled does not start.
TEST_F(LifecycleTest, ChangesMadeInStartAreSeenLaterInTheSameFrame) {
    struct Logged : Component {
        std::vector<int>* log;
        int id;
        std::function<void()> onStart;
        Logged(std::vector<int>* l, int i) : log(l), id(i) {}
        void Start() override {
            log->push_back(-id);
            if (onStart) onStart();
        }
        void Update(float) override { log->push_back(id); }
    };
    std::vector<int> log;
    auto sleepers = [&](int n) {
        GameObject* pool = GameObject::Create("pool");
        // The pool is put to sleep before any frame has run, so its components never start; an id
        // of 100 or more in the log would mean that one did.
        for (int i = 0; i < n; ++i) pool->AddComponent<Logged>(&log, 100 + i);
        pool->SetActive(false);
    };
    sleepers(11);
    Logged* first = GameObject::Create("first")->AddComponent<Logged>(&log, 1);
    sleepers(9);
    Logged* woken = GameObject::Create("woken")->AddComponent<Logged>(&log, 2);
    woken->SetEnabled(false);
    sleepers(17);
    Logged* stopped = GameObject::Create("stopped")->AddComponent<Logged>(&log, 3);
    sleepers(5);
    // Runs in the middle of the frame's Starts. 2 is switched on before its turn and starts, 3 is
    // switched off before its turn and does not, and 4 is appended and still starts, giving -1,
    // -2, -4.
    first->onStart = [&] {
        woken->SetEnabled(true);
        stopped->SetEnabled(false);
        GameObject::Create("added")->AddComponent<Logged>(&log, 4);
    };
    Frames(1);
    EXPECT_EQ(log, (std::vector<int>{-1, -2, -4, 1, 2, 4}));
    log.clear();
    stopped->SetEnabled(true);
    Frames(1);
    // 3 kept its Start pending while disabled, and takes its old place in the updates, between 2
    // and 4.
    EXPECT_EQ(log, (std::vector<int>{-3, 1, 2, 3, 4}));
}

TEST_F(LifecycleTest, SceneLoadDisablesEverythingFirstAndKeepsPersistentObjects) {
    Engine::RegisterScene("A", [] {
        GameObject::Create("a1")->AddComponent<Probe>("a1");
        GameObject::Create("a2")->AddComponent<Probe>("a2");
    });
    Engine::RegisterScene("B", [] { GameObject::Create("b")->AddComponent<Probe>("b"); });
    GameObject* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Probe>("k");
    GameObject::DontDestroyOnLoad(keeper);
    Engine::Get().LoadSceneImmediately("A");
    Frames(1);
    // Drops the calls made while A was loaded, and the keeper's own, so a single "k." entry
    // afterwards would show that the load touched it.
    g_calls.clear();
    Time::SetTimeScale(0);
    Engine::Get().LoadScene("B");
    EXPECT_EQ(Engine::Get().sceneName(), "A");  // waits for the end of the frame
    Frames(1);
    EXPECT_EQ(Engine::Get().sceneName(), "B");
    // Both OnDisable calls precede the first OnDestroy, so no object is destroyed while another of
    // its scene is still enabled. b has no Start yet because the switch comes after the frame's
    // Starts.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a1.OnDisable", "a2.OnDisable", "a1.OnDestroy", "a2.OnDestroy",
                                                  "b.Awake", "b.OnEnable"}));
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST(TransformTest, WorldPositionComposesThroughRotatedScaledParents) {
    Engine::Get().Reset();
    GameObject* p = GameObject::Create("p");
    p->transform.localPosition = {1, 2, 0};
    p->transform.localRotation = 90;
    p->transform.localScale = {2, 2, 1};
    GameObject* c = GameObject::Create("c", &p->transform);
    c->transform.localPosition = {1, 0, 0.5f};
    // The child's (1, 0) is scaled to (2, 0), turned a quarter to (0, 2), then moved by (1, 2),
    // giving (1, 4).
    const Vec3 w = c->transform.position();
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 4, 1e-5);
    EXPECT_NEAR(w.z, 0.5, 1e-5);
    // Works back through the parent: (5, 5) less (1, 2) is (4, 3), turned back (3, -4), halved
    // (1.5, -2) as the local position.
    c->transform.SetPosition(Vec3{5, 5, 0});
    EXPECT_NEAR(c->transform.position().x, 5, 1e-5);
    EXPECT_NEAR(c->transform.position().y, 5, 1e-5);
    EXPECT_EQ(p->transform.Find("c"), &c->transform);
    GameObject* d = GameObject::Create("d", &p->transform);
    GameObject* e = GameObject::Create("e", &p->transform);
    e->transform.SetSiblingIndex(1);
    EXPECT_EQ(e->transform.GetSiblingIndex(), 1);
    EXPECT_EQ(d->transform.GetSiblingIndex(), 2);
    d->transform.SetSiblingIndex(99);  // clamped to the end
    EXPECT_EQ(d->transform.GetSiblingIndex(), 2);
    Engine::Get().Reset();
}

}  // namespace
}  // namespace lb::test
