// Subscription order, equal-handler removal and the snapshot a post walks: the battle relies on
// zombies unsubscribing from a landing while that very landing is being posted.
#include "core/TheEventManager.h"
#include "core/ScopedSubscription.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace lb {
namespace {

// A component that logs each call of its handlers under its own name.
class Listener {
public:
    Listener(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    // Subscribes while "active", as game components do in OnEnable / OnDisable.
    void OnEnable() { TheEventManager::OnZombieDie.Add(this, &Listener::HandleZombieDie); }
    void OnDisable() { TheEventManager::OnZombieDie.Remove(this, &Listener::HandleZombieDie); }

    void HandleZombieDie(Zombie* zombie) {
        log_.push_back(name_);
        lastZombie = zombie;
        if (onCall) onCall(*this);
    }
    void HandleZombieBorn(Zombie*) { log_.push_back(name_ + ".born"); }

    Zombie* lastZombie = nullptr;
    void (*onCall)(Listener&) = nullptr;  // extra work done inside the handler

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class EventBus : public testing::Test {
protected:
    void SetUp() override { TheEventManager::ClearAll(); }
    void TearDown() override { TheEventManager::ClearAll(); }

    // A zombie pointer is only carried, never read, so any address serves.
    Zombie* FakeZombie(int i) { return reinterpret_cast<Zombie*>(&zombieSlots_[i]); }

    std::vector<std::string> log;

private:
    int zombieSlots_[4] = {};
};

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

TEST_F(EventBus, EveryPostOperationReachesItsOwnEvent) {
    struct Got {
        WEAPON weapon{};
        Vec2 pos;
        float range = 0;
        int damage = 0;
        POP_UP popup{};
        int gameEvents = 0;
    } got;
    TheEventManager::OnBulletCompleted.Add(&got, [g = &got](WEAPON w, Vec2 p, float r, int d) {
        g->weapon = w, g->pos = p, g->range = r, g->damage = d;
    });
    TheEventManager::OnShowPopup.Add(&got, [g = &got](POP_UP p) { g->popup = p; });
    TheEventManager::OnGameWin.Add(&got, [g = &got] { ++g->gameEvents; });

    TheEventManager::PostEvent_OnBulletCompleted(WEAPON::bazoka, {-3.5f, 1.25f}, 1.5f, 120);
    TheEventManager::PostEvent_OnGameover();  // a different event: must not reach OnGameWin
    TheEventManager::PostEvent_OnHidePopup(POP_UP::shop);
    EXPECT_EQ(got.weapon, WEAPON::bazoka);
    EXPECT_EQ(got.pos, Vec2(-3.5f, 1.25f));
    EXPECT_EQ(got.range, 1.5f);
    EXPECT_EQ(got.damage, 120);
    EXPECT_EQ(got.gameEvents, 0);
    EXPECT_EQ(got.popup, POP_UP::setting);

    TheEventManager::PostEvent_OnGameWin();
    TheEventManager::PostEvent_OnShowPopup(POP_UP::victory);
    EXPECT_EQ(got.gameEvents, 1);
    EXPECT_EQ(got.popup, POP_UP::victory);
}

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
    a.OnDisable();
    TheEventManager::ZombieEvent_Die(FakeZombie(0));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventBus, RemovingAnAbsentOrMerelySimilarHandlerDoesNothing) {
    Listener a("a", log), other("other", log);
    a.OnEnable();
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
    auto bump = [](float) { ++*counter; };
    TheEventManager::OnZombieAttack.Add(&tokenA, bump);
    TheEventManager::OnZombieAttack.Add(&tokenB, bump);
    TheEventManager::OnZombieAttack.Remove(&tokenA, [](float) {});  // another callable type
    TheEventManager::ZombieEvent_OnZombieAttack(1);
    EXPECT_EQ(calls, 2);
    TheEventManager::OnZombieAttack.Remove(&tokenA, bump);
    TheEventManager::ZombieEvent_OnZombieAttack(1);
    EXPECT_EQ(calls, 3);

    // Function pointers compare by the function they point at.
    static void (*const first)(float) = [](float) { *counter += 10; };
    static void (*const second)(float) = [](float) { *counter += 100; };
    TheEventManager::OnZombieAttack.Add(&tokenA, first);
    TheEventManager::OnZombieAttack.Add(&tokenA, second);
    TheEventManager::OnZombieAttack.Remove(&tokenA, first);
    calls = 0;
    TheEventManager::ZombieEvent_OnZombieAttack(1);
    EXPECT_EQ(calls, 101);  // tokenB's bump and second
}

TEST_F(EventBus, AMethodAddedThroughADerivedPointerIsRemovedThroughTheBase) {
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
        if (depth++ > 0) return;
        late->OnEnable();  // in force for the nested post, not for the outer one
        TheEventManager::ZombieEvent_Die(nullptr);
    };
    a.OnEnable();
    TheEventManager::ZombieEvent_Die(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b"}));
    log.clear();
    depth = 1;
    TheEventManager::ZombieEvent_Die(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventBus, AThrowingHandlerIsNotCaughtAndLeavesTheBusUsable) {
    Listener a("a", log), b("b", log);
    a.onCall = [](Listener&) { throw std::runtime_error("handler failed"); };
    a.OnEnable();
    b.OnEnable();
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
