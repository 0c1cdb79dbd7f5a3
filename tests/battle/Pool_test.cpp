// Pools: filled once, grown by one copy per request while exhausted, reused from the lowest
// free index.
#include <gtest/gtest.h>

#include "battle/PoolingObject.h"
#include "battle/TheObjectPoolingManager.h"
#include "battle/TimeLife.h"
#include "content/battle/GameplayScene.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessBackend.h"

namespace lb::test {
namespace {

// Steps a pool through its whole cycle: built from a small template, handed out, exhausted, grown
// and served again. SetUp registers the template before Manager loads it; the tests then take
// copies, activate them and run frames. A copy becomes free again when its TimeLife switches it
// off after 0.5 s, so the frame counts decide which copies are in use. The engine is one shared
// instance, which is why it is reset both before and after a test.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        Engine::Get().SetBackend(&backend);
        Time::SetTimeScale(1);
        Resources::RegisterTemplate("Test/Pooled", [](GameObject& root) {
            auto* life = root.AddComponent<TimeLife>();
            life->fTimeLife = 0.5f;
            life->eType = TimeLife::TYPE::Active;
        });
    }
    void TearDown() override {
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
        Resources::Unregister<Template>("Test/Pooled");
    }
    TheObjectPoolingManager* Manager(int size) {
        Engine::BuildScope scope;
        auto* m = GameObject::Create("Pools")->AddComponent<TheObjectPoolingManager>();
        PoolingObject p;
        p.ePoollingObject = POOLING_OBJECT::exploison_bullet;
        p.objPrefab = Resources::Load<Template>("Test/Pooled");
        // Only makes room: the slots start out null, and the manager has to put a copy in each
        // one. The count of 3 in the first test comes from this size.
        p.LIST_POOL.resize(static_cast<size_t>(size));
        // The entry is added after AddComponent, while the build scope is still open. Callers use
        // the pool without running a frame, so it has to be filled by the time this returns.
        m->LIST_POOLING_OBECJT.push_back(std::move(p));
        return m;
    }
    GameObject* TakeAndActivate(PoolingObject* pool) {
        GameObject* o = pool->GetObject();
        EXPECT_FALSE(o->activeSelf());
        // An inactive copy counts as free, so until this call another GetObject would hand out the
        // same one.
        o->SetActive(true);
        return o;
    }
    HeadlessBackend backend;
};

TEST_F(PoolTest, CopiesWaitInactiveAtTheParkingPlace) {
    TheObjectPoolingManager* m = Manager(3);
    EXPECT_EQ(TheObjectPoolingManager::Instance, m);
    EXPECT_EQ(m->iTotalObjectPooling, 1);
    PoolingObject* pool = m->GetObjectPooling(POOLING_OBJECT::exploison_bullet);
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->iTotalObject, 3);
    for (GameObject* o : pool->LIST_POOL) {
        ASSERT_NE(o, nullptr);
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(o->transform.position(), (Vec3{100, 100, 0}));
    }
    EXPECT_EQ(m->GetObjectPooling(POOLING_OBJECT::bullet), nullptr);  // no entry, no pool
}

TEST_F(PoolTest, TenCopiesServeTenAndTheEleventhRequestGrowsThePoolByOne) {
    PoolingObject* pool = Manager(10)->GetObjectPooling(POOLING_OBJECT::exploison_bullet);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(TakeAndActivate(pool), pool->LIST_POOL[static_cast<size_t>(i)]);
    EXPECT_EQ(pool->iTotalObject, 10);
    GameObject* eleventh = TakeAndActivate(pool);
    EXPECT_EQ(pool->iTotalObject, 11);
    EXPECT_EQ(pool->LIST_POOL.back(), eleventh);
    EXPECT_EQ(pool->iGrowth, 1);
    // Once they retire, the pool keeps its eleven copies and serves from the first again.
    for (int i = 0; i < 40; ++i) Engine::Get().RunFrame();
    // Forty frames are about 0.67 s, past the 0.5 s life of all eleven, which were activated
    // without a frame in between.
    EXPECT_EQ(pool->iTotalObject, 11);
    EXPECT_EQ(pool->GetObject(), pool->LIST_POOL[0]);
}

TEST_F(PoolTest, ACopyRetiredByItsTimeLifeIsTheNextOneHandedOut) {
    PoolingObject* pool = Manager(4)->GetObjectPooling(POOLING_OBJECT::exploison_bullet);
    GameObject* first = TakeAndActivate(pool);
    for (int i = 0; i < 12; ++i) Engine::Get().RunFrame();  // 0.2 s
    TakeAndActivate(pool);
    TakeAndActivate(pool);
    for (int i = 0; i < 20; ++i) Engine::Get().RunFrame();  // the first passes its 0.5 s
    EXPECT_FALSE(first->activeSelf());
    // The first copy has had 32 frames, about 0.53 s, the other two only 20. The fourth was never
    // used and is free as well, so this also shows that the lowest index wins.
    EXPECT_EQ(pool->GetObject(), first);
}

TEST(PoolSizes, EveryPooledKindHasATemplateAndRoomForAHeavyBattle) {
    for (int k = 0; k < EnumCount<POOLING_OBJECT>(); ++k) {
        const auto kind = static_cast<POOLING_OBJECT>(k);
        EXPECT_GE(PoolSize(kind), 3) << EnumName(kind);
    }
    EXPECT_GE(PoolSize(POOLING_OBJECT::bullet), 30);
    EXPECT_GE(PoolSize(POOLING_OBJECT::text_blood), 40);
}

}  // namespace
}  // namespace lb::test
