// The battle loadout: one hand per equipped weapon, the switch between them, and the battle's
// weapon buttons.
#include <gtest/gtest.h>

#include "WeaponFixture.h"
#include "battle/ButtonChooseWeapon.h"
#include "content/battle/WeaponButtons.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace lb::test {
namespace {

using WeaponLoadoutTest = WeaponBattleTest;

// The soldier is instantiated directly because SpawnSoldier would choose the first weapon, and
// this test looks at the state before any choice: three hands built, all inactive, and
// CURRENT_WEAPON still null.
TEST_F(WeaponLoadoutTest, OneInactiveHandPerEquippedWeaponUntilTheFirstChoice) {
    weapons.LIST_EQUIPED_WEAPON = {Gun(WEAPON::shotgun), Gun(WEAPON::ak47), Gun(WEAPON::bazoka)};
    Instantiate(*Resources::LoadTemplate("Templates/Soldier"));
    Frames(1);
    Soldier* s = Soldier::Instance;
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->WEAPON_MANAGER.LIST_WEAPON.size(), 3u);
    for (const auto& w : s->WEAPON_MANAGER.LIST_WEAPON) {
        ASSERT_NE(w.objHandWeapon, nullptr);
        EXPECT_FALSE(w.objHandWeapon->activeSelf());
        EXPECT_EQ(w.objHandWeapon->transform.parent(), s->_tranOfBody);
        EXPECT_EQ(w.objHandWeapon->transform.localPosition, Soldier::kHandLocalPosition);
    }
    EXPECT_EQ(s->WEAPON_MANAGER.CURRENT_WEAPON, nullptr);
}

TEST_F(WeaponLoadoutTest, ChoosingActivatesOnlyThatHandAndAnnouncesTheChange) {
    std::vector<GunData*> changed;
    // Listening starts before the soldier is spawned, so the choice made inside SpawnSoldier is
    // recorded as well.
    TheEventManager::OnChangedWeapon.Add(&changed, [&changed](GunData* g) { changed.push_back(g); });
    Soldier* s = SpawnSoldier({WEAPON::shotgun, WEAPON::ak47, WEAPON::bazoka});
    s->WEAPON_MANAGER.ChooseWeapon(WEAPON::ak47);
    const auto& list = s->WEAPON_MANAGER.LIST_WEAPON;
    EXPECT_FALSE(list[0].objHandWeapon->activeSelf());
    EXPECT_TRUE(list[1].objHandWeapon->activeSelf());
    EXPECT_FALSE(list[2].objHandWeapon->activeSelf());
    EXPECT_EQ(s->WEAPON_MANAGER.CURRENT_GUN_DATA, Gun(WEAPON::ak47));
    EXPECT_EQ(s->WEAPON_MANAGER.CURRENT_WEAPON, list[1].objHandWeapon->GetComponent<HandOfWeapon>());
    // Two changes: the shotgun chosen by SpawnSoldier, then the AK chosen by the test.
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed.back(), Gun(WEAPON::ak47));
    // The listener holds a reference to the local vector, so it must be gone before the test
    // returns.
    TheEventManager::OnChangedWeapon.Clear();
}

// The m134 is not among the hands, so the call finds nothing to activate. Both hands end up
// inactive, yet CURRENT_WEAPON and CURRENT_GUN_DATA still name the shotgun: a selected hand is not
// necessarily a visible one.
TEST_F(WeaponLoadoutTest, ChoosingAWeaponOutsideTheLoadoutHidesEveryHandAndKeepsTheSelection) {
    Soldier* s = SpawnSoldier({WEAPON::shotgun, WEAPON::ak47});
    HandOfWeapon* before = Hand();
    s->WEAPON_MANAGER.ChooseWeapon(WEAPON::m134);
    for (const auto& w : s->WEAPON_MANAGER.LIST_WEAPON) EXPECT_FALSE(w.objHandWeapon->activeSelf());
    EXPECT_EQ(Hand(), before);
    EXPECT_EQ(s->WEAPON_MANAGER.CURRENT_GUN_DATA, Gun(WEAPON::shotgun));
}

// Each hand sizes its first magazine from its own weapon, whatever was selected before it.
TEST_F(WeaponLoadoutTest, EachHandStartsWithAFullMagazineOfItsOwnWeapon) {
    Soldier* s = SpawnSoldier({WEAPON::shotgun, WEAPON::ak47});
    // The two fields share a name but not a meaning: on the hand it is the rounds left, on the gun
    // data the capacity. They are equal here only if the stock covers a whole magazine, since a
    // smaller stock fills the hand only partly.
    EXPECT_EQ(Hand()->iAmmoInMagazine, Gun(WEAPON::shotgun)->iAmmoInMagazine);
    s->WEAPON_MANAGER.ChooseWeapon(WEAPON::ak47);
    EXPECT_EQ(Hand()->iAmmoInMagazine, Gun(WEAPON::ak47)->iAmmoInMagazine);
    EXPECT_EQ(Hand()->_tempAmmonOnMagazine, Gun(WEAPON::ak47)->iAmmoInMagazine);
}

class WeaponButtonsTest : public WeaponBattleTest {
protected:
    // Builds the bar under a fresh canvas and collects its buttons before any frame has run. The
    // index in the result is the slot number, and slots that hide themselves later can still be
    // reached through it.
    std::vector<ButtonChooseWeapon*> BuildBar(int slots) {
        GameObject* canvasObj = GameObject::Create("Canvas");
        canvasObj->AddComponent<Canvas>();
        BuildWeaponButtons(&canvasObj->transform, slots);
        std::vector<ButtonChooseWeapon*> out;
        canvasObj->GetComponentsInChildren(out, true);
        return out;
    }
};

// Two equipped weapons: the third and later slots hide, the first weapon is chosen 0.2 s in.
TEST_F(WeaponButtonsTest, SlotsBeyondTheLoadoutHideAndTheFirstIsChosenAfterAFifthOfASecond) {
    // The soldier starts with no loadout and is given one through Init afterwards, so no weapon is
    // chosen by the fixture and the first choice is left to the buttons.
    Soldier* s = SpawnSoldier({});
    weapons.LIST_EQUIPED_WEAPON = {Gun(WEAPON::shotgun), Gun(WEAPON::ak47)};
    s->WEAPON_MANAGER.Init(weapons.LIST_EQUIPED_WEAPON);
    const auto buttons = BuildBar(4);
    ASSERT_EQ(buttons.size(), 4u);
    // One frame is enough for the surplus slots to hide but is far short of 0.2 s, so no gun is
    // selected yet. The 0.25 s below then carries the clock past that moment.
    Frames(1);
    EXPECT_TRUE(buttons[0]->gameObject->activeSelf());
    EXPECT_TRUE(buttons[1]->gameObject->activeSelf());
    EXPECT_FALSE(buttons[2]->gameObject->activeSelf());
    EXPECT_FALSE(buttons[3]->gameObject->activeSelf());
    EXPECT_EQ(s->WEAPON_MANAGER.CURRENT_GUN_DATA, nullptr);
    Seconds(0.25f);
    EXPECT_EQ(s->WEAPON_MANAGER.CURRENT_GUN_DATA, Gun(WEAPON::shotgun));
    // Scale tells the slots apart as well as the sprite does: 1.0 for the chosen one, 0.9 for the
    // rest.
    EXPECT_FLOAT_EQ(buttons[0]->transform()->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(buttons[1]->transform()->localScale.x, 0.9f);
    EXPECT_EQ(buttons[0]->imaFace->sprite, Resources::Load<Sprite>("ui/hud_slot_selected"));
    EXPECT_EQ(buttons[1]->imaFace->sprite, Resources::Load<Sprite>("ui/hud_slot"));
    // The default weapon shows no ammunition; the others their stock.
    EXPECT_EQ(buttons[0]->txtAmmo->text, "");
    EXPECT_EQ(buttons[1]->txtAmmo->text, std::to_string(Gun(WEAPON::ak47)->DATA()->iCurrentAmmo));
    EXPECT_EQ(buttons[1]->imaIcon->sprite, Resources::Load<Sprite>(Gun(WEAPON::ak47)->sprIcon));
}

// The number keys are the battle controller's (they work on either page of the strip); here the
// slot's own key entry stands for them.
TEST_F(WeaponButtonsTest, PressOrNumberKeySelectsTheSlotsWeapon) {
    Soldier* s = SpawnSoldier({});
    weapons.LIST_EQUIPED_WEAPON = {Gun(WEAPON::shotgun), Gun(WEAPON::ak47), Gun(WEAPON::m16)};
    s->WEAPON_MANAGER.Init(weapons.LIST_EQUIPED_WEAPON);
    const auto buttons = BuildBar(3);
    // Waits out the automatic first choice at 0.2 s, which would otherwise come after the click
    // and replace the m16 with the shotgun.
    Seconds(0.3f);
    buttons[2]->buChoose->Click();
    EXPECT_EQ(s->WEAPON_MANAGER.CURRENT_GUN_DATA, Gun(WEAPON::m16));
    EXPECT_GE(SoundCount("ui_click_next"), 1);
    buttons[1]->ChooseByKey();
    Frames(1);
    EXPECT_EQ(s->WEAPON_MANAGER.CURRENT_GUN_DATA, Gun(WEAPON::ak47));
    EXPECT_FLOAT_EQ(buttons[1]->transform()->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(buttons[2]->transform()->localScale.x, 0.9f);
}

}  // namespace
}  // namespace lb::test

namespace lb::test {
namespace {

// Switching to the support panel right away still arms the soldier; back on the weapon panel
// the slots show the stock and the choice made meanwhile.
TEST_F(WeaponButtonsTest, AHiddenWeaponPanelStillArmsTheSoldierAndCatchesUpWhenShown) {
    // With 300 in stock, three shots at one round each leave 297, so a label that was not
    // refreshed would show a different number.
    Gun(WEAPON::ak47)->DATA()->iCurrentAmmo = 300;
    Soldier* s = SpawnSoldier({});
    weapons.LIST_EQUIPED_WEAPON = {Gun(WEAPON::ak47), Gun(WEAPON::shotgun)};
    s->WEAPON_MANAGER.Init(weapons.LIST_EQUIPED_WEAPON);
    const auto buttons = BuildBar(2);
    Frames(1);
    GameObject* panel = buttons[0]->transform()->parent()->gameObject;
    // The panel is hidden one frame in, before the 0.2 s choice is due, so that choice has to
    // happen while the buttons are inactive.
    panel->SetActive(false);
    Seconds(0.3f);
    EXPECT_EQ(s->WEAPON_MANAGER.CURRENT_GUN_DATA, Gun(WEAPON::ak47));
    Hold({3, 0});
    // Stops at the third shot; the limit of 600 frames keeps the loop finite if the gun stays
    // silent.
    for (int i = 0; i < 600 && shots < 3; ++i) Frames(1);
    Release();
    s->WEAPON_MANAGER.ChooseWeapon(WEAPON::shotgun);
    // No frame runs between showing the panel and the checks, so the stock and the scales must be
    // brought up to date by the activation itself.
    panel->SetActive(true);
    EXPECT_EQ(buttons[0]->txtAmmo->text, std::to_string(Gun(WEAPON::ak47)->DATA()->iCurrentAmmo));
    EXPECT_FLOAT_EQ(buttons[0]->transform()->localScale.x, 0.9f);
    EXPECT_FLOAT_EQ(buttons[1]->transform()->localScale.x, 1.0f);
}

}  // namespace
}  // namespace lb::test
