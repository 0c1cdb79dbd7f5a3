// Supports in battle: upgrade values, picking, placing and throwing, in the real battle scene.
#include <string>

#include "battle/GameplayFixture.h"
#include "battle/ItemOfSupport.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "progress/SuData.h"
#include "progress/SupportData.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"
#include "progress/UpgradeData.h"

namespace lb::test {
namespace {

// ---- effective values -----------------------------------------------------------------------

struct Raise {
    // It becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    SUPPORT support;
    KIND_OF_UPGRADE upgrade;
    char what;  // 'r' range, 't' time, 'd' damage
    // Written to range, time and damage alike. The damage field takes it cast to int, so a 'd' row
    // needs a whole number here.
    float base;
    float expected;
};

class SupportValueTest : public GameplayTest, public ::testing::WithParamInterface<Raise> {};

TEST_P(SupportValueTest, TheUpgradeRaisesOnlyItsValue) {
    const Raise& c = GetParam();
    SupportData* data = TheWeaponManager::Instance->GetSupport(c.support);
    ASSERT_NE(data, nullptr);
    // All three raw fields get the same base, so a getter that read the wrong field would still
    // pass the first check; the upgraded value tells them apart.
    data->fRange = c.base;
    data->fEffectTime = c.base;
    data->iDamage = static_cast<int>(c.base);
    // Reads through the getter afresh on each call, so the same expression serves before and after
    // the upgrade. The lambda has no stated return type and all its branches must agree on one,
    // hence the cast of the damage.
    const auto value = [&] {
        switch (c.what) {
            case 'r': return data->GetRange();
            case 't': return data->GetTime();
            default: return static_cast<float>(data->GetDamage());
        }
    };
    // Holds only while the upgrade is not yet owned; progress carried over from an earlier case
    // would show up here.
    EXPECT_FLOAT_EQ(value(), c.base) << "without the upgrade";
    TheUpgradeManager::Instance->GetUpgrade(c.upgrade)->Upgrade();
    EXPECT_FLOAT_EQ(value(), c.expected);
}

// A time of 4 raised by half gives 6. A grenade damage of 10 raised by a quarter is 12.5, and the
// integer result drops the fraction to 12.
INSTANTIATE_TEST_SUITE_P(
    Upgrades, SupportValueTest,
    ::testing::Values(Raise{"freeze_time", SUPPORT::freeze, KIND_OF_UPGRADE::freeze_time50, 't', 4, 6},
                      Raise{"poison_time", SUPPORT::poison, KIND_OF_UPGRADE::poision_time25, 't', 4, 5},
                      Raise{"grenade_range", SUPPORT::grenade, KIND_OF_UPGRADE::grenade_range25, 'r', 2, 2.5f},
                      Raise{"big_bomb_damage", SUPPORT::big_bomb, KIND_OF_UPGRADE::bigbom_damage25, 'd', 100, 125},
                      Raise{"grenade_damage_truncated", SUPPORT::grenade, KIND_OF_UPGRADE::grenade_damage25, 'd', 10, 12},
                      Raise{"poison_damage", SUPPORT::poison, KIND_OF_UPGRADE::posion_damage50, 'd', 10, 15},
                      // Upgrades of another support change nothing here.
                      Raise{"big_bomb_range_fixed", SUPPORT::big_bomb, KIND_OF_UPGRADE::grenade_range25, 'r', 3, 3},
                      Raise{"freeze_damage_fixed", SUPPORT::freeze, KIND_OF_UPGRADE::grenade_damage25, 'd', 40, 40}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- picking and throwing -------------------------------------------------------------------

// Supports that landed while it lives.
struct Landings {
    int count = 0;
    // Means something only once count is above zero, since it starts out as a real support.
    SUPPORT last = SUPPORT::grenade;
    void OnLanded(SUPPORT s, Vec2) {
        ++count;
        last = s;
    }
    // The object's own address is the subscription key, and the destructor removes the same pair,
    // so a test that leaves early through a failed ASSERT still unsubscribes.
    Landings() { TheEventManager::OnSupportCompleted.Add(this, &Landings::OnLanded); }
    ~Landings() { TheEventManager::OnSupportCompleted.Remove(this, &Landings::OnLanded); }
    // A copy would never have been added under its own address, yet its destructor would try to
    // remove it.
    Landings(const Landings&) = delete;
    Landings& operator=(const Landings&) = delete;
};

class SupportThrowTest : public GameplayTest {
protected:
    // The battle has to start before the manager is fetched. If the ASSERT fails, gtest skips the
    // test body, so the tests can use sm without checking it.
    void SetUp() override {
        GameplayTest::SetUp();
        StartBattle(1);
        sm = TheSupportManager::Instance;
        ASSERT_NE(sm, nullptr);
        for (SUPPORT s : {SUPPORT::grenade, SUPPORT::freeze, SUPPORT::poison, SUPPORT::big_bomb})
            Count(s) = 3;
        // The stock was changed directly in the data, so the buttons are told to refresh before a
        // test reads their texts.
        for (auto& u : sm->SUPPORT_UI.LIST_UI_SUPPORT) u.SetStatusUI();
    }
    // Returns a reference to the real stock, for setting as well as reading. It differs from the
    // button's text, which already drops when a support is picked.
    int& Count(SUPPORT s) { return TheWeaponManager::Instance->GetSupport(s)->DATA()->iCurrentValue; }
    // Touch the battlefield at `world`, hold a frame, release there.
    void TouchAndRelease(Vec2 world) {
        // The last frame lets the battle handle the release, so on return a throw has begun and
        // bSupporting can be checked at once.
        backend.PressPointer(ScreenOf(world));
        Frames(2);
        backend.ReleasePointer();
        Frames(1);
    }
    // Gives the first active item in the pool of that kind, or nullptr when none is in flight.
    ItemOfSupport* Flying(POOLING_OBJECT kind) {
        for (GameObject* o : TheObjectPoolingManager::Instance->GetObjectPooling(kind)->LIST_POOL)
            if (o->activeSelf()) return o->GetComponent<ItemOfSupport>();
        return nullptr;
    }
    TheSupportManager* sm = nullptr;
};

TEST_F(SupportThrowTest, APressShowsTheUseAtOnceAndOnlyTheThrowSpendsIt) {
    TheSupportManager::Unit* u = sm->SUPPORT_UI.GetSupportUI(SUPPORT::grenade);
    gp->SetButtonUI(gp->buCallSupport);  // the support panel shows
    u->buUse->Click();
    EXPECT_EQ(u->txtValue->text, "2");
    EXPECT_EQ(Count(SUPPORT::grenade), 3) << "nothing is thrown yet";
    EXPECT_EQ(gp->eInputType, IT::using_support);
    EXPECT_EQ(sm->eCurrentSupport, SUPPORT::grenade);
    TouchAndRelease({2, 0});
    EXPECT_EQ(Count(SUPPORT::grenade), 2);
    EXPECT_EQ(u->txtValue->text, "2");
}

TEST_F(SupportThrowTest, AnEmptyButtonIsGreyAndDoesNothing) {
    Count(SUPPORT::poison) = 0;
    TheSupportManager::Unit* u = sm->SUPPORT_UI.GetSupportUI(SUPPORT::poison);
    u->SetStatusUI();
    EXPECT_LT(u->buUse->gameObject->GetComponent<Image>()->color.r, 1.0f);
    // Calls the manager directly instead of clicking, so its own refusal of an empty stock is
    // tested and not just the button's.
    sm->UseSupport_Poison();
    EXPECT_EQ(Count(SUPPORT::poison), 0);
    EXPECT_EQ(gp->eInputType, IT::shooting);
}

TEST_F(SupportThrowTest, AGrenadeFliesFromTheThrowingHandAndLandsAtTheTarget) {
    // Gathers everything the listener records, so the lambda captures one reference. The address
    // of count doubles as the subscription key.
    struct Landed {
        int count = 0;
        Vec2 where{};
        SUPPORT what{};
    } seen;
    const auto land = [&seen](SUPPORT s, Vec2 p) {
        ++seen.count;
        seen.where = p;
        seen.what = s;
    };
    int& landed = seen.count;
    Vec2& where = seen.where;
    SUPPORT& what = seen.what;
    TheEventManager::OnSupportCompleted.Add(&landed, land);
    sm->UseSupport_Grenade();
    TouchAndRelease({2, 0});
    EXPECT_EQ(gp->eInputType, IT::shooting);
    EXPECT_EQ(sm->m_tranOfPointOfSupport->localScale.x, 1.7f);
    Frames(4);  // the throw waits 0.05 s before the item leaves
    ItemOfSupport* item = Flying(POOLING_OBJECT::support_grenade);
    ASSERT_NE(item, nullptr);
    // The start is a fixed point and compared exactly; the target came through screen coordinates
    // and gets a small tolerance.
    EXPECT_EQ(item->vFrom, (Vec2{-4.91f, 2.54f}));
    EXPECT_NEAR(item->vTo.x, 2.0f, 0.02f);
    EXPECT_NEAR(item->vTo.y, 0.0f, 0.02f);
    // The flight is taken to last 1 / fSpeed seconds whatever the distance, plus a margin: a speed
    // of 2 would mean waiting 0.5 + 0.1 = 0.6 s.
    Seconds(1.0f / item->fSpeed + 0.1f);
    // Unsubscribe before the ASSERT, which returns on failure and would leave the event with a
    // reference to a dead local.
    TheEventManager::OnSupportCompleted.Remove(&landed, land);
    ASSERT_EQ(landed, 1);
    EXPECT_EQ(what, SUPPORT::grenade);
    EXPECT_NEAR(where.x, 2.0f, 0.3f);
    EXPECT_NEAR(where.y, 0.0f, 0.3f);
    EXPECT_FALSE(sm->bSupporting);
    EXPECT_EQ(sm->m_tranOfPointOfSupport->position().x, 100.0f);  // parked again
}

TEST_F(SupportThrowTest, TheBigBombFallsFromAboveItsTarget) {
    sm->UseSupport_Bigbomb();
    TouchAndRelease({2, 0});
    Frames(4);
    ItemOfSupport* item = Flying(POOLING_OBJECT::support_bigbom);
    ASSERT_NE(item, nullptr);
    // Same x as the target and a fixed height of 8, so the bomb drops straight down instead of
    // leaving the throwing hand.
    EXPECT_NEAR(item->vFrom.x, 2.0f, 0.02f);
    EXPECT_EQ(item->vFrom.y, 8.0f);
}

TEST_F(SupportThrowTest, TheLastPressBeforeTheReleaseDecidesAndOnlyItIsSpent) {
    sm->UseSupport_Grenade();
    sm->UseSupport_Freeze();
    EXPECT_EQ(sm->SUPPORT_UI.GetSupportUI(SUPPORT::grenade)->txtValue->text, "3");  // no longer picked
    EXPECT_EQ(sm->SUPPORT_UI.GetSupportUI(SUPPORT::freeze)->txtValue->text, "2");
    TouchAndRelease({3, 1});
    Frames(4);
    EXPECT_NE(Flying(POOLING_OBJECT::support_freeze), nullptr);
    EXPECT_EQ(Flying(POOLING_OBJECT::support_grenade), nullptr);
    EXPECT_EQ(Count(SUPPORT::grenade), 3);
    EXPECT_EQ(Count(SUPPORT::freeze), 2);
}

TEST_F(SupportThrowTest, ADoubleTapOnAButtonThrowsOneAndSpendsOne) {
    Landings landed;
    TheSupportManager::Unit* u = sm->SUPPORT_UI.GetSupportUI(SUPPORT::grenade);
    gp->SetButtonUI(gp->buCallSupport);
    u->buUse->Click();
    // Picking the support already picked must not reserve a second use: the text stays at 2, not
    // 1.
    u->buUse->Click();
    EXPECT_EQ(u->txtValue->text, "2");
    TouchAndRelease({2, 0});
    // Long enough for a wrongly started second throw to land as well, which the count would then
    // reveal.
    Seconds(2);
    EXPECT_EQ(landed.count, 1);
    EXPECT_EQ(Count(SUPPORT::grenade), 2);
    EXPECT_EQ(u->txtValue->text, "2");
}

TEST_F(SupportThrowTest, WhilePlacingTheWeaponHoldsFire) {
    int shots = 0;
    const auto shot = [&shots](GunData*) { ++shots; };
    Frames(30);  // the weapon is chosen and loaded
    TheEventManager::OnWeaponShot.Add(&shots, shot);
    sm->UseSupport_Grenade();
    // The pointer stays down with no release, so the placing mode must last through all 60 frames.
    backend.PressPointer(ScreenOf({3, 0}));
    Frames(60);
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(gp->eInputType, IT::using_support);
    TheEventManager::OnWeaponShot.Remove(&shots, shot);
}

TEST_F(SupportThrowTest, AReleaseDuringAThrowLandsNothingMoreAndCostsNothing) {
    Landings landed;
    sm->UseSupport_Grenade();
    TouchAndRelease({2, 0});  // the throw runs now
    ASSERT_TRUE(sm->bSupporting);
    // The first throw left a stock of 2. This pick reserves one more, and the release must give it
    // back, so the text reads 2 again and not 1.
    sm->UseSupport_Grenade();
    backend.PressPointer(ScreenOf({4, 0}));
    backend.ReleasePointer();
    Frames(1);
    EXPECT_EQ(gp->eInputType, IT::shooting);
    EXPECT_EQ(sm->SUPPORT_UI.GetSupportUI(SUPPORT::grenade)->txtValue->text, "2");
    Seconds(2);
    EXPECT_EQ(landed.count, 1);
    EXPECT_EQ(Count(SUPPORT::grenade), 2);
}

TEST_F(SupportThrowTest, ASupportPickedDuringAThrowIsDroppedUnspentWhenTheThrowEnds) {
    Landings landed;
    sm->UseSupport_Grenade();
    TouchAndRelease({2, 0});
    ASSERT_TRUE(sm->bSupporting);
    sm->UseSupport_Poison();
    // The pick is accepted and shown during the throw, though the stock itself is still 3.
    EXPECT_EQ(sm->SUPPORT_UI.GetSupportUI(SUPPORT::poison)->txtValue->text, "2");
    Frames(8);  // the throw's two waits are over
    ASSERT_FALSE(sm->bSupporting);
    EXPECT_EQ(gp->eInputType, IT::shooting);
    EXPECT_EQ(sm->SUPPORT_UI.GetSupportUI(SUPPORT::poison)->txtValue->text, "3");
    TouchAndRelease({4, 0});  // an ordinary shot now, no second throw
    Seconds(2);
    EXPECT_EQ(landed.count, 1);
    // With a single landing counted, the kind proves it was the grenade and not the poison picked
    // later.
    EXPECT_EQ(landed.last, SUPPORT::grenade);
    EXPECT_EQ(Count(SUPPORT::poison), 3);
    EXPECT_EQ(Count(SUPPORT::grenade), 2);
}

TEST_F(SupportThrowTest, AThrowWithNoUseLeftThrowsNothing) {
    Landings landed;
    Count(SUPPORT::big_bomb) = 0;
    // Skips picking and releasing, so StartSupport has to check the stock itself; otherwise the
    // count would fall to -1.
    sm->StartSupport(SUPPORT::big_bomb);
    EXPECT_FALSE(sm->bSupporting);
    Seconds(2);
    EXPECT_EQ(landed.count, 0);
    EXPECT_EQ(Count(SUPPORT::big_bomb), 0);
}

}  // namespace
}  // namespace lb::test
