// Subscription order, equal-handler removal and the snapshot a post walks: the battle relies on
// zombies unsubscribing from a landing while that very landing is being posted.
#include "core/TheEventManager.h"
#include "core/ScopedSubscription.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace lb {
namespace {

// A component that logs each call of its handlers under its own name.
class Listener {
public:
    // Keeps a reference to the caller's log rather than a copy. Several listeners share one
    // vector, so its order shows the order of calls across them, and the vector must outlive each
    // listener.
    Listener(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    // Subscribes while "active", as game components do in OnEnable / OnDisable.
    void OnEnable() { TheEventManager::OnZombieDie.Add(this, &Listener::HandleZombieDie); }
    // Removal is matched on the object and the method together, so this passes the same pair that
    // OnEnable gave to Add.
    void OnDisable() { TheEventManager::OnZombieDie.Remove(this, &Listener::HandleZombieDie); }

    // The name is logged before onCall runs, so a call is on record even when the extra work
    // throws, and an outer call comes before the calls of a post nested inside it.
    void HandleZombieDie(Zombie* zombie) {
        log_.push_back(name_);
        lastZombie = zombie;
        if (onCall) onCall(*this);
    }
    // The suffix keeps a call through this method apart from a HandleZombieDie call in the shared
    // log, so reaching the wrong handler would show in a comparison.
    void HandleZombieBorn(Zombie*) { log_.push_back(name_ + ".born"); }

    Zombie* lastZombie = nullptr;
    // A plain function pointer takes only lambdas without captures, which is why tests that need a
    // second listener here reach it through a static local.
    void (*onCall)(Listener&) = nullptr;  // extra work done inside the handler

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// The events are static and shared by every test in the binary, while the listeners live on a
// test's stack. Clearing on both sides gives each test empty lists and leaves no pointer to a
// destroyed listener for the next one.
class EventBus : public testing::Test {
protected:
    void SetUp() override { TheEventManager::ClearAll(); }
    void TearDown() override { TheEventManager::ClearAll(); }

    // A zombie pointer is only carried, never read, so any address serves.
    Zombie* FakeZombie(int i) { return reinterpret_cast<Zombie*>(&zombieSlots_[i]); }

    std::vector<std::string> log;

private:
    // Four slots, so FakeZombie takes 0 to 3. Different indexes give different addresses, which
    // lets a test tell which zombie arrived.
    int zombieSlots_[4] = {};
};

// Each post operation runs with empty lists, several with null pointers. The zero count before
// shows that nobody listens, and the zero count after shows that posting adds no handler of its
// own.
TEST_F(EventBus, PostingWithoutSubscribersDoesNothing) {
    ASSERT_EQ(TheEventManager::TotalHandlers(), 0u);
    TheEventManager::ZombieEvent_Die(FakeZombie(0));
    TheEventManager::ZombieEvent_Born(nullptr);
    TheEventManager::ZombieEvent_OnZombieAttack(5);
    TheEventManager::PostEvent_OnGameWin();
    TheEventManager::PostEvent_OnGameover();
    TheEventManager::PostEvent_OnStartLevel();
    TheEventManager::PostEvent_OnStartNewWave();
    TheEventManager::PostEvent_OnStartNewScene();
    TheEventManager::PostEvent_OnUpdatedBoard();
    TheEventManager::PostEvent_OnResetMagazinBullet();
    TheEventManager::PostEvent_OnAdsOpening();
    TheEventManager::PostEvent_OnAdsClosed();
    TheEventManager::PostEvent_OnBulletCompleted(WEAPON::ak47, {1, 2}, 0.5f, 10);
    TheEventManager::PostEvent_OnZombieBulletCompleted(ZOMBIE::ruoi, {1, 2});
    TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::grenade, {1, 2});
    TheEventManager::Weapon_OnWeaponNoBullet(nullptr);
    TheEventManager::Weapon_OnWeaponShot(nullptr);
    TheEventManager::Weapon_OnAddToEquipedWeaponList(nullptr);
    TheEventManager::Weapon_OnRemoveFromEquipedWeaponList(nullptr);
    TheEventManager::Weapon_OnChangedWeapon(nullptr);
    TheEventManager::Defense_OnAddToEquipedDefenseList(nullptr);
    TheEventManager::Defense_OnRemoveToEquipedDefenseList(nullptr);
    TheEventManager::PostEvent_OnGetReward(REWARD::ads_free_gem);
    TheEventManager::PostEvent_OnShowPopup(POP_UP::pause);
    TheEventManager::PostEvent_OnHidePopup(POP_UP::pause);
    EXPECT_EQ(TheEventManager::TotalHandlers(), 0u);
}

TEST_F(EventBus, HandlersRunInSubscriptionOrderWithThePostedArguments) {
    Listener manager("manager", log), gameplay("gameplay", log);
    manager.OnEnable();
    gameplay.OnEnable();
    TheEventManager::ZombieEvent_Die(FakeZombie(1));
    EXPECT_EQ(log, (std::vector<std::string>{"manager", "gameplay"}));
    EXPECT_EQ(manager.lastZombie, FakeZombie(1));
    EXPECT_EQ(gameplay.lastZombie, FakeZombie(1));
}

// ---- every post operation reaches its own event with its arguments ----------------------------

// What one post reached: which event, and its arguments as text.
struct Reached {
    // The event is held as an untyped address because events with different argument lists are
    // different types. Calls are kept in order, so a post that reaches two events leaves two
    // entries.
    std::vector<std::pair<const void*, std::string>> calls;
};

// Pointers are written as addresses, so two texts agree only when the pointers do. Zombie, GunData
// and DefenseData pointers all convert to this overload.
void Put(std::ostream& o, const void* p) { o << p; }
void Put(std::ostream& o, float f) { o << f; }
void Put(std::ostream& o, int i) { o << i; }
void Put(std::ostream& o, Vec2 v) { o << v.x << ',' << v.y; }
// The constraint matters for pointers: without it this template would be an exact match for a
// GunData pointer and win over the conversion to const void*.
template <class E>
    requires std::is_enum_v<E>
void Put(std::ostream& o, E e) {
    o << EnumName(e);
}
// Writes the arguments from left to right, each closed by a semicolon. Vec2{-3.5f, 1.25f}, 1.5f,
// 120 becomes "-3.5,1.25;1.5;120;", and an empty argument list gives an empty string.
template <class... A>
std::string Describe(A... a) {
    std::ostringstream o;
    ((Put(o, a), o << ';'), ...);
    return o.str();
}

// One row of the table with the types erased: the two std::function members hide the event's
// signature, so rows for differently typed events fit in one vector.
struct PostCase {
    const char* name;
    std::function<void(Reached&)> watch;  // subscribes a recorder to the event
    const void* event;
    std::function<void()> post;
    std::string expected;  // the arguments as the handler should see them
};

// A row: the event, its post operation and the arguments to post.
template <class... A, class... P>
PostCase Row(const char* name, Event<A...>& event, void (*op)(P...), std::type_identity_t<P>... args) {
    // By now args have the operation's own parameter types: type_identity_t keeps them out of
    // deduction, so P comes from op alone and the values convert to it. The expected text is made
    // by the same Describe that the recorder uses, so equal values give equal text.
    PostCase c{name, {}, &event, {}, Describe(args...)};
    c.watch = [&event](Reached& r) {
        // The address of the Reached doubles as the owner token and as the place the recorder
        // writes to, so it must stay alive for as long as posts can reach the event.
        event.Add(&r, [rp = &r, ep = static_cast<const void*>(&event)](A... a) {
            rp->calls.push_back({ep, Describe(a...)});
        });
    };
    // Holds copies of the arguments, so the post can run long after Row has returned.
    c.post = [op, args...] { op(args...); };
    return c;
}

TEST_F(EventBus, EveryPostOperationReachesItsOwnEventWithItsArguments) {
    using E = TheEventManager;
    // Any non-null address will do, since the handlers only print the pointer.
    auto* gun = reinterpret_cast<GunData*>(&log);  // carried, never read
    auto* defense = reinterpret_cast<DefenseData*>(&log);
    const std::vector<PostCase> cases = {
        Row("ZombieEvent_Die", E::OnZombieDie, &E::ZombieEvent_Die, FakeZombie(1)),
        Row("ZombieEvent_Born", E::OnZombieBorn, &E::ZombieEvent_Born, FakeZombie(2)),
        Row("ZombieEvent_OnZombieAttack", E::OnZombieAttack, &E::ZombieEvent_OnZombieAttack, 12.5f),
        Row("PostEvent_OnGameWin", E::OnGameWin, &E::PostEvent_OnGameWin),
        Row("PostEvent_OnGameover", E::OnGameover, &E::PostEvent_OnGameover),
        Row("PostEvent_OnStartLevel", E::OnStartLevel, &E::PostEvent_OnStartLevel),
        Row("PostEvent_OnStartNewWave", E::OnStartNewWave, &E::PostEvent_OnStartNewWave),
        Row("PostEvent_OnStartNewScene", E::OnStartNewScene, &E::PostEvent_OnStartNewScene),
        Row("PostEvent_OnUpdatedBoard", E::OnUpdatedBoard, &E::PostEvent_OnUpdatedBoard),
        Row("PostEvent_OnResetMagazinBullet", E::OnResetMagazinBullet, &E::PostEvent_OnResetMagazinBullet),
        Row("PostEvent_OnAdsOpening", E::OnAdsOpening, &E::PostEvent_OnAdsOpening),
        Row("PostEvent_OnAdsClosed", E::OnAdsClosed, &E::PostEvent_OnAdsClosed),
        Row("PostEvent_OnBulletCompleted", E::OnBulletCompleted, &E::PostEvent_OnBulletCompleted, WEAPON::bazoka,
            Vec2{-3.5f, 1.25f}, 1.5f, 120),
        Row("PostEvent_OnZombieBulletCompleted", E::OnZombieBulletCompleted, &E::PostEvent_OnZombieBulletCompleted,
            ZOMBIE::muoi, Vec2{-6, 0.5f}),
        Row("PostEvent_OnSupportCompleted", E::OnSupportCompleted, &E::PostEvent_OnSupportCompleted, SUPPORT::poison,
            Vec2{2, -1}),
        Row("Weapon_OnWeaponNoBullet", E::OnWeaponNoBullet, &E::Weapon_OnWeaponNoBullet, gun),
        Row("Weapon_OnWeaponShot", E::OnWeaponShot, &E::Weapon_OnWeaponShot, gun),
        Row("Weapon_OnAddToEquipedWeaponList", E::OnAddToEquipedWeaponList, &E::Weapon_OnAddToEquipedWeaponList, gun),
        Row("Weapon_OnRemoveFromEquipedWeaponList", E::OnRemoveFromEquipedWeaponList,
            &E::Weapon_OnRemoveFromEquipedWeaponList, gun),
        Row("Weapon_OnChangedWeapon", E::OnChangedWeapon, &E::Weapon_OnChangedWeapon, gun),
        Row("Defense_OnAddToEquipedDefenseList", E::OnAddToEquipedDefenseList, &E::Defense_OnAddToEquipedDefenseList,
            defense),
        Row("Defense_OnRemoveToEquipedDefenseList", E::OnRemoveToEquipedDefenseList,
            &E::Defense_OnRemoveToEquipedDefenseList, defense),
        Row("PostEvent_OnGetReward", E::OnGetReward, &E::PostEvent_OnGetReward, REWARD::check_in_d8_bigbomb),
        Row("PostEvent_OnShowPopup", E::OnShowPopup, &E::PostEvent_OnShowPopup, POP_UP::victory),
        Row("PostEvent_OnHidePopup", E::OnHidePopup, &E::PostEvent_OnHidePopup, POP_UP::shop),
    };
    // A new post operation needs a row above and a higher number both here and in the handler
    // count below.
    ASSERT_EQ(cases.size(), 25u);
    Reached reached;
    // Every recorder is in place before the first post. A post wired to the wrong event then shows
    // up under that event's address instead of passing unnoticed.
    for (const PostCase& c : cases) c.watch(reached);
    ASSERT_EQ(TheEventManager::TotalHandlers(), 25u) << "one event each";
    for (const PostCase& c : cases) {
        SCOPED_TRACE(c.name);
        reached.calls.clear();
        c.post();
        // An ASSERT rather than an EXPECT, because the next two checks index calls[0].
        ASSERT_EQ(reached.calls.size(), 1u) << "reached no event or more than one";
        EXPECT_EQ(reached.calls[0].first, c.event) << "reached another event";
        EXPECT_EQ(reached.calls[0].second, c.expected);
    }
}

// Three additions and two removals must leave exactly one entry. A removal that failed to match
// would leave more and log "l" several times.
TEST_F(EventBus, ASubscriberToggledTwiceIsCalledOncePerPost) {
    Listener l("l", log);
    l.OnEnable();
    l.OnDisable();
    l.OnEnable();
    l.OnDisable();
    l.OnEnable();
    TheEventManager::ZombieEvent_Die(FakeZombie(0));
    EXPECT_EQ(log, (std::vector<std::string>{"l"}));
    EXPECT_EQ(TheEventManager::OnZombieDie.Count(), 1u);
}

TEST_F(EventBus, AHandlerThatUnsubscribesItselfIsCalledThisPostButNotTheNext) {
    Listener a("a", log), b("b", log), c("c", log), d("d", log);
    for (Listener* l : {&a, &b, &c, &d}) l->OnEnable();
    // b leaves the list while the post is between b and c. Walking the live list by index would
    // then skip c, but the post walks the list as it was when it began.
    b.onCall = [](Listener& self) { self.OnDisable(); };
    TheEventManager::ZombieEvent_Die(FakeZombie(0));
    // Neither skipped nor repeated because b left the list beneath the running post.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));
    log.clear();
    TheEventManager::ZombieEvent_Die(FakeZombie(0));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "d"}));
}

TEST_F(EventBus, AHandlerRemovedByAnotherDuringAPostIsStillCalledInThatPost) {
    static Listener* victim = nullptr;
    Listener a("a", log), b("b", log), c("c", log);
    victim = &b;
    // a runs first and removes b before b's turn. The list in force at the start of the post still
    // holds b, so b is called once more, and a listener must be able to cope with that late call.
    a.onCall = [](Listener&) { victim->OnDisable(); };
    for (Listener* l : {&a, &b, &c}) l->OnEnable();
    TheEventManager::ZombieEvent_Die(FakeZombie(0));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    log.clear();
    TheEventManager::ZombieEvent_Die(FakeZombie(0));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
}

TEST_F(EventBus, AHandlerAddedDuringAPostIsCalledFromTheNextPost) {
    static Listener* late = nullptr;
    Listener a("a", log), b("b", log);
    late = &b;
    a.onCall = [](Listener& self) {
        // Clearing onCall afterwards limits this to the first post, so the second one does not add
        // b again.
        late->OnEnable();
        self.onCall = nullptr;
    };
    a.OnEnable();
    TheEventManager::ZombieEvent_Die(FakeZombie(0));
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    log.clear();
    TheEventManager::ZombieEvent_Die(FakeZombie(0));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventBus, RemovalTakesTheLastOfEqualHandlers) {
    Listener a("a", log), b("b", log);
    a.OnEnable();
    b.OnEnable();
    a.OnEnable();  // a, b, a: a is called twice
    TheEventManager::ZombieEvent_Die(FakeZombie(0));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
    log.clear();
    // Takes the second a, leaving a, b. Had the first one gone, the next post would log b, a.
    a.OnDisable();
    TheEventManager::ZombieEvent_Die(FakeZombie(0));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventBus, RemovingAnAbsentOrMerelySimilarHandlerDoesNothing) {
    Listener a("a", log), other("other", log);
    a.OnEnable();
    // Each of these removals differs from a's subscription in at least one part of the match, so
    // none may take it out, and none may fail for lack of a match.
    other.OnDisable();  // same method, other object
    TheEventManager::OnZombieDie.Remove(&a, &Listener::HandleZombieBorn);  // same object, other method
    TheEventManager::OnZombieBorn.Remove(&a, &Listener::HandleZombieDie);  // other event
    int token = 0;
    TheEventManager::OnZombieDie.Remove(&token, [](Zombie*) {});
    TheEventManager::ZombieEvent_Die(FakeZombie(0));
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(EventBus, CallablesAreRemovedByOwnerTokenAndCallable) {
    int calls = 0;
    int tokenA = 0, tokenB = 0;
    static int* counter = nullptr;
    counter = &calls;
    // Has no captures and counts through the static pointer, so the same callable can be added
    // under both tokens and later passed to Remove.
    auto bump = [](float) { ++*counter; };
    TheEventManager::OnZombieAttack.Add(&tokenA, bump);
    TheEventManager::OnZombieAttack.Add(&tokenB, bump);
    // Each lambda expression has a type of its own, so this never matches bump even though the
    // token is right. Both handlers stay and the post counts 2.
    TheEventManager::OnZombieAttack.Remove(&tokenA, [](float) {});  // another callable type
    TheEventManager::ZombieEvent_OnZombieAttack(1);
    EXPECT_EQ(calls, 2);
    // The callable matches under both tokens, so the token decides: tokenB's bump remains and
    // takes the count from 2 to 3.
    TheEventManager::OnZombieAttack.Remove(&tokenA, bump);
    TheEventManager::ZombieEvent_OnZombieAttack(1);
    EXPECT_EQ(calls, 3);

    // Function pointers compare by the function they point at.
    static void (*const first)(float) = [](float) { *counter += 10; };
    static void (*const second)(float) = [](float) { *counter += 100; };
    TheEventManager::OnZombieAttack.Add(&tokenA, first);
    TheEventManager::OnZombieAttack.Add(&tokenA, second);
    // Both pointers have the same type and the same token here, so only the function pointed at
    // can tell them apart.
    TheEventManager::OnZombieAttack.Remove(&tokenA, first);
    calls = 0;
    TheEventManager::ZombieEvent_OnZombieAttack(1);
    // 1 from bump plus 100 from second. Removing the wrong pointer would give 11, and removing
    // neither 111.
    EXPECT_EQ(calls, 101);  // tokenB's bump and second
}

TEST_F(EventBus, AMethodAddedThroughADerivedPointerIsRemovedThroughTheBase) {
    // Comes first among the bases and has a size of its own, which pushes the Listener part of
    // Derived away from the start of the object.
    struct Extra {
        virtual ~Extra() = default;
        int pad = 0;
    };
    struct Derived : Extra, Listener {
        using Listener::Listener;
    };
    Derived d("d", log);
    Listener* asBase = &d;
    ASSERT_NE(static_cast<void*>(asBase), static_cast<void*>(&d));  // the base sits at an offset
    // Added with a Derived pointer, while OnDisable passes its Listener this, a different address.
    // The two match only if the object pointer is converted to the method's class before it is
    // compared.
    TheEventManager::OnZombieDie.Add(&d, &Listener::HandleZombieDie);
    TheEventManager::ZombieEvent_Die(FakeZombie(2));
    EXPECT_EQ(d.lastZombie, FakeZombie(2));
    asBase->OnDisable();
    EXPECT_EQ(TheEventManager::OnZombieDie.Count(), 0u);
}

TEST_F(EventBus, APostFromInsideAHandlerOfTheSameEventWalksTheListThenInForce) {
    static Listener* late = nullptr;
    static int depth = 0;
    Listener a("a", log), b("b", log);
    late = &b;
    a.onCall = [](Listener&) {
        // With depth at 0 the outer call of a goes on to add b and post again. The nested post
        // walks a and b, where a returns here and b logs, and then the outer post ends with its
        // own list of a alone: a, a, b.
        if (depth++ > 0) return;
        late->OnEnable();  // in force for the nested post, not for the outer one
        TheEventManager::ZombieEvent_Die(nullptr);
    };
    a.OnEnable();
    TheEventManager::ZombieEvent_Die(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b"}));
    log.clear();
    // Any value above 0 makes a's extra work return at once, so this post is a plain one and b is
    // not added a second time.
    depth = 1;
    TheEventManager::ZombieEvent_Die(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventBus, AThrowingHandlerIsNotCaughtAndLeavesTheBusUsable) {
    Listener a("a", log), b("b", log);
    a.onCall = [](Listener&) { throw std::runtime_error("handler failed"); };
    a.OnEnable();
    b.OnEnable();
    // The exception passes through the post to the caller, so b, next in line, is not called for
    // this event.
    EXPECT_THROW(TheEventManager::ZombieEvent_Die(nullptr), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // The failed post has ended: changes apply at once and later posts see them.
    a.OnDisable();
    log.clear();
    TheEventManager::ZombieEvent_Die(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST_F(EventBus, ClearAllEmptiesEveryList) {
    Listener a("a", log);
    a.OnEnable();
    TheEventManager::OnZombieBorn.Add(&a, &Listener::HandleZombieBorn);
    TheEventManager::OnShowPopup.Add(&a, [](POP_UP) {});
    // One handler on each of three different events, so the total only falls to 0 if every one of
    // those lists is emptied.
    EXPECT_EQ(TheEventManager::TotalHandlers(), 3u);
    TheEventManager::ClearAll();
    EXPECT_EQ(TheEventManager::TotalHandlers(), 0u);
    TheEventManager::ZombieEvent_Die(nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventBus, AScopedSubscriptionRemovesItsHandlerOnceWhenItEnds) {
    Listener a("a", log);
    {
        ScopedSubscription outer(TheEventManager::OnZombieDie, &a, &Listener::HandleZombieDie);
        ScopedSubscription moved = std::move(outer);  // the moved-from one must not remove too
        // The list now holds two equal entries, one owned by the scope and one not. When the block
        // ends exactly one may go: a second removal by the moved-from object would also take this
        // one and leave a count of 0.
        a.OnEnable();                                 // a second, unscoped addition
        TheEventManager::ZombieEvent_Die(nullptr);
        EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));
        EXPECT_FALSE(outer.Active());
        EXPECT_TRUE(moved.Active());
    }
    EXPECT_EQ(TheEventManager::OnZombieDie.Count(), 1u);
    log.clear();
    TheEventManager::ZombieEvent_Die(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

}  // namespace
}  // namespace lb
