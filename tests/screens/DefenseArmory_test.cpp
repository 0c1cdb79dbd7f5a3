// The defenses and explosives tabs of the armory, driven by presses of their real buttons.
#include <gtest/gtest.h>

#include "ArmoryFixture.h"
#include "progress/DefenseData.h"
#include "progress/SupportData.h"
#include "progress/UpgradeData.h"
#include "screens/MainCode_Weapon.h"
#include "screens/MainEquipedDefense.h"
#include "screens/MainPanelDefense.h"
#include "screens/MainPanelSupport.h"
#include "screens/SubDefense.h"
#include "screens/TrackDefense.h"
#include "screens/TrackSupport.h"

namespace lb::test {
namespace {

// The root object under which At looks up the paths of both tabs.
constexpr const char* kCanvas = "CanvasWeapon";

// Tests here write definitions and record first and then call OpenDefenses. Reopen loads the scene
// again but keeps the record, so the panels are built from the changed state. Panel, Slots and Row
// look their objects up on every call, because those taken before a reopening belong to the
// earlier scene.
class DefenseTabTest : public ArmoryTest {
protected:
    // The base comes first: it loads the definitions and registers the scenes that StartOn needs.
    void SetUp() override {
        ArmoryTest::SetUp();
        StartOn(SCENE::Weapon);
    }
    // The armory again with this state, on the defenses tab.
    void OpenDefenses() {
        Reopen(SCENE::Weapon);
        Tap(kCanvas, "TabDEFENSES");
        // Drops the sound of the tab press, so that Sounds() holds only what the test itself
        // causes.
        audio.Clear();
    }
    MainPanelDefense* Panel() { return MainCode_Weapon::Instance->m_MainPanelDefense; }
    MainEquipedDefense* Slots() { return MainCode_Weapon::Instance->m_mainEquitpedDefense; }
    // A row is matched by the identity of its DefenseData, and the result is null when no row
    // carries it.
    TrackDefense* Row(DEFENSE d) {
        for (TrackDefense* t : Panel()->LIST_TRACK)
            if (t->DEFENSE_DATA == Defense(d)) return t;
        return nullptr;
    }
    std::string Detail(const std::string& part) { return TextAt(kCanvas, "PageDEFENSES/Detail/" + part); }
    void PressUpgrade() { Tap(kCanvas, "PageDEFENSES/Detail/Upgrade"); }
};

TEST_F(DefenseTabTest, UpgradePriceFollowsTheDefenseValueAndItsStarUpgrade) {
    // The upgrade price is the present defense value times this unit price, cut to a whole number:
    // 150 * 0.5 = 75.
    TheDataManager::Instance->PRICE_CONFIG->fUnitPriceGem_Defense = 0.5f;
    DefenseData* thorn = Defense(DEFENSE::thorn);
    thorn->iBaseDefense = 120;  // 150 at level 2
    thorn->DATA()->bUnlocked = true;
    thorn->DATA()->eLevel = ITEM_LEVEL::level_2;
    // Exactly the price without the star upgrade, so the same purse is too small with it and just
    // enough without it.
    Gems() = 75;
    OpenDefenses();
    Tap(Row(DEFENSE::thorn)->buThis);
    EXPECT_EQ(Detail("Upgrade/Price/Value"), "75");
    EXPECT_FLOAT_EQ(Panel()->imaBarOfDefense->fillAmount, 150 / 400.f);

    // The star upgrade is switched on behind the panel's back, so the row has to be shown again
    // before its texts follow. It adds a quarter: 150 * 1.25 = 187.5, kept as 187, and half of
    // that is cut to 93.
    Upgrade(KIND_OF_UPGRADE::thorn_defense25)->bEQUIPED(true);
    Panel()->ShowTrack(Row(DEFENSE::thorn));
    EXPECT_EQ(thorn->GetDefense(ITEM_LEVEL::level_2), 187);
    EXPECT_EQ(Detail("Upgrade/Price/Value"), "93");
    PressUpgrade();
    EXPECT_TRUE(NoteSays("no_gem"));
    // A refused upgrade must leave the level as it was.
    EXPECT_EQ(thorn->DATA()->eLevel, ITEM_LEVEL::level_2);

    // Without the upgrade the price falls back to 75. The note is hidden and the row shown again
    // before the second press.
    Upgrade(KIND_OF_UPGRADE::thorn_defense25)->bEQUIPED(false);
    TheUiManager::Instance->HidePopup(POP_UP::note);
    Panel()->ShowTrack(Row(DEFENSE::thorn));
    PressUpgrade();
    EXPECT_EQ(Gems(), 0);
    // Read through the player's record and not through thorn, to show that the level is stored
    // there.
    EXPECT_EQ(Record().GetDefense(DEFENSE::thorn)->eLevel, ITEM_LEVEL::level_3);
    EXPECT_TRUE(Played("ui_upgrade"));
    // The gem counter on the board must follow the spending without a reopening.
    EXPECT_EQ(TextAt(kCanvas, "Board/Value"), "0");
}

TEST_F(DefenseTabTest, TheLastLevelShowsMaxAndRefuses) {
    // No row is pressed in this test: the detail panel shows the home defense as soon as the tab
    // opens.
    Defense(DEFENSE::home)->DATA()->eLevel = ITEM_LEVEL::level_7;
    Gems() = 1000;
    OpenDefenses();
    EXPECT_EQ(LabelOf(kCanvas, "PageDEFENSES/Detail/Upgrade"), "MAX");
    EXPECT_EQ(Panel()->imaBarOfDefenseNextLevel->fillAmount, 0.f);
    EXPECT_EQ(Detail("Upgrade/Price/Value"), "0");
    // The price text still reads "0" but its object is hidden. TextAt also reads hidden objects,
    // so both checks are needed.
    EXPECT_FALSE(Panel()->txtPriceToUpgrade->gameObject->activeInHierarchy()) << "a grey MAX carries no price";
    EXPECT_FALSE(Panel()->buFix->gameObject->activeInHierarchy()) << "nothing to repair: no button";
    // Star sprites are indexed from 0, so level 7 uses index 6.
    EXPECT_EQ(Panel()->imaLevelOfDefense->sprite, MainCode_Weapon::Instance->LIST_STAR_SPRITE_FOR_WEAPON_LEVEL[6]);
    PressUpgrade();
    // The whole list is compared, so a click or upgrade sound beside the refusal would fail. The
    // 1000 gems rule out a refusal for want of money.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_cannot"});
    EXPECT_EQ(Gems(), 1000);
}

TEST_F(DefenseTabTest, TheStartingDefenseCannotBeRemoved) {
    SubDefense* slot = Slots()->GetSubWeapon(Defense(DEFENSE::home));
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(Defense(DEFENSE::home)->DATA()->bDefault);
    OpenDefenses();
    // Looked up again because OpenDefenses has loaded the scene anew since the first lookup.
    slot = Slots()->GetSubWeapon(Defense(DEFENSE::home));
    // The close mark of a slot that cannot be emptied is made transparent, so its alpha is checked
    // and not whether it is active.
    EXPECT_EQ(Get<Image>(kCanvas, "PageDEFENSES/Slot1/Close")->color.a, 0.f);
    Tap(slot->_button);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_cannot"});
    EXPECT_EQ(Slots()->GetSubWeapon(Defense(DEFENSE::home)), slot);
    EXPECT_TRUE(Defense(DEFENSE::home)->DATA()->bEquiped);
}

TEST_F(DefenseTabTest, EquipAndRemoveAnOwnedDefense) {
    DefenseData* metal = Defense(DEFENSE::metal);
    // Ownership is set in the record directly, so neither price nor level plays a part here.
    metal->DATA()->bUnlocked = true;
    OpenDefenses();
    Tap(Row(DEFENSE::metal)->buEquip);
    EXPECT_TRUE(metal->DATA()->bEquiped);
    EXPECT_TRUE(Played("ui_equiped"));
    SubDefense* slot = Slots()->GetSubWeapon(metal);
    // Index 1 is the object named Slot2. The metal defense goes there because the starting defense
    // holds the first slot.
    ASSERT_EQ(slot, Slots()->LIST_BUTTON_DEFENSE_EQUITPED[1]);
    EXPECT_EQ(Get<Image>(kCanvas, "PageDEFENSES/Slot2/Close")->color.a, 1.f);

    // Pressing equip again only sounds.
    audio.Clear();
    Tap(Row(DEFENSE::metal)->buEquip);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_equiped"});

    // Pressing a filled slot empties it. The slot, its picture and the row's equip button must all
    // change together, or the screen would show a defense that is no longer equipped.
    Tap(slot->_button);
    EXPECT_FALSE(metal->DATA()->bEquiped);
    EXPECT_EQ(slot->_data, nullptr);
    EXPECT_EQ(slot->_button->gameObject->GetComponent<Image>()->sprite, Slots()->sprEmpty);
    EXPECT_EQ(Row(DEFENSE::metal)->buEquip->gameObject->GetComponent<Image>()->sprite,
              Row(DEFENSE::metal)->sprButtonGray);
}

TEST_F(DefenseTabTest, UnlockingMetalWithGemsShowsItsRewardOnce) {
    DefenseData* metal = Defense(DEFENSE::metal);
    // Exactly the price, so the unlock succeeds and leaves 0.
    Gems() = metal->iPriteToUnlock;
    OpenDefenses();
    Tap(Row(DEFENSE::metal)->buThis);
    EXPECT_EQ(Detail("State"), "UNLOCKS ON LEVEL " + std::to_string(metal->iLevelToUnlock));
    EXPECT_TRUE(Row(DEFENSE::metal)->imaLock->activeSelf());
    Tap(kCanvas, "PageDEFENSES/Detail/Unlock");
    EXPECT_TRUE(metal->bUNLOCKED());
    EXPECT_EQ(Gems(), 0);
    // Filled by the showPopup hook that ArmoryTest::SetUp installs, so one entry stands for one
    // reward popup.
    EXPECT_EQ(unlockRewards, std::vector<REWARD>{REWARD::unlock_defense_metal});
    EXPECT_EQ(Detail("State"), "STATE: UNLOCKED");
    EXPECT_FALSE(Row(DEFENSE::metal)->imaLock->activeSelf());
    EXPECT_TRUE(Row(DEFENSE::metal)->buEquip->gameObject->activeSelf());
    // Asks for the record through DeserialzerPlayerData and not the one in memory, so an unlock
    // that changed only the live record would fail.
    EXPECT_TRUE(TheDataManager::Instance->DeserialzerPlayerData()->GetDefense(DEFENSE::metal)->bUnlocked);
    Reopen(SCENE::Weapon);
    // Reopen does not empty unlockRewards as StartOn does, so a second popup on the new visit
    // would make this 2.
    EXPECT_EQ(unlockRewards.size(), 1u);
}

// Works like DefenseTabTest on the explosives tab: set the state, call OpenExplosives, then press.
// Rows are matched by their eSupport kind and not by their data.
class SupportTabTest : public ArmoryTest {
protected:
    void SetUp() override {
        ArmoryTest::SetUp();
        StartOn(SCENE::Weapon);
    }
    void OpenExplosives() {
        Reopen(SCENE::Weapon);
        Tap(kCanvas, "TabEXPLOSIVES");
        // As on the defenses tab, the sound of the tab press is dropped.
        audio.Clear();
    }
    MainPanelSupport* Panel() { return MainCode_Weapon::Instance->m_MainPanelSupport; }
    TrackSupport* Row(SUPPORT s) {
        for (TrackSupport* t : Panel()->LIST_TRACK)
            if (t->eSupport == s) return t;
        return nullptr;
    }
    void PressBuy() { Tap(kCanvas, "PageEXPLOSIVES/Detail/Buy"); }
    std::string Detail(const std::string& part) { return TextAt(kCanvas, "PageEXPLOSIVES/Detail/" + part); }
};

TEST_F(SupportTabTest, TheBigBombRowIsShownWhenTheTabFirstOpens) {
    OpenExplosives();
    // Nothing has been pressed on the tab yet, so this is the row the panel picks for itself.
    EXPECT_EQ(Panel()->CURRENT_TRACK, Row(SUPPORT::big_bomb));
    EXPECT_EQ(Detail("Name"), Support(SUPPORT::big_bomb)->strName);
    EXPECT_FALSE(Panel()->buUpgrade->gameObject->activeInHierarchy()) << "supports have no levels: no button";
    const SupportData* g = Support(SUPPORT::grenade);
    EXPECT_EQ(Row(SUPPORT::grenade)->txtCurrentValue->text,
              std::to_string(g->DATA()->iCurrentValue) + "/" + std::to_string(g->iMaxValue));
    // Rows show the definition's own name, as the detail panel does ("Big Bomb", not "big_bomb").
    for (SUPPORT kind : {SUPPORT::grenade, SUPPORT::freeze, SUPPORT::poison, SUPPORT::big_bomb})
        EXPECT_EQ(Row(kind)->txtName->text, Support(kind)->strName) << EnumName(kind);
}

TEST_F(SupportTabTest, BuyingTheLastChargeReachesTheMaximum) {
    SupportData* grenade = Support(SUPPORT::grenade);
    // One charge below the maximum with the price of a single buy: the next press both fills the
    // stock and empties the purse.
    grenade->DATA()->iCurrentValue = grenade->iMaxValue - 1;
    Gems() = grenade->iPrice;
    OpenExplosives();
    Tap(Row(SUPPORT::grenade)->buThis);
    // The text shows stock and gain apart. With a maximum of 10 it would read "9+1" before the buy
    // and "10" after it.
    EXPECT_EQ(Detail("Value"), std::to_string(grenade->iMaxValue - 1) + "+1");
    EXPECT_EQ(Detail("ValueNote"), "OWNED, +1 WITH EACH BUY");
    EXPECT_EQ(LabelOf(kCanvas, "PageEXPLOSIVES/Detail/Buy"), "BUY");
    EXPECT_EQ(Detail("Buy/Price/Value"), std::to_string(grenade->iPrice));
    PressBuy();
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Record().GetSupport(SUPPORT::grenade)->iCurrentValue, grenade->iMaxValue);
    EXPECT_EQ(LabelOf(kCanvas, "PageEXPLOSIVES/Detail/Buy"), "MAX");
    EXPECT_EQ(Detail("Value"), std::to_string(grenade->iMaxValue)) << "a full stock shows its count without +1";
    EXPECT_EQ(Detail("ValueNote"), "OWNED, THE MOST YOU CAN CARRY");
    EXPECT_EQ(Row(SUPPORT::grenade)->txtCurrentValue->text,
              std::to_string(grenade->iMaxValue) + "/" + std::to_string(grenade->iMaxValue));
    EXPECT_TRUE(Played("ui_purchase"));

    // Gems are given back so that the refusal can only come from the full stock.
    Gems() = 1000;
    audio.Clear();
    PressBuy();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_cannot"});
    EXPECT_EQ(Gems(), 1000);
}

TEST_F(SupportTabTest, ShortOfGemsShowsTheNote) {
    SupportData* freeze = Support(SUPPORT::freeze);
    // An empty stock keeps the maximum out of play, since a full one answers with ui_cannot and
    // not with the note.
    freeze->DATA()->iCurrentValue = 0;
    // One gem short is the tightest refusal. The exact price is shown to be enough in the test
    // above.
    Gems() = freeze->iPrice - 1;
    OpenExplosives();
    Tap(Row(SUPPORT::freeze)->buThis);
    PressBuy();
    EXPECT_TRUE(NoteSays("no_gem"));
    EXPECT_EQ(freeze->DATA()->iCurrentValue, 0);
    EXPECT_EQ(Gems(), freeze->iPrice - 1);
}

}  // namespace
}  // namespace lb::test
