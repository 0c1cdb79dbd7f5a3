// The weapons tab of the armory, driven by presses of its real buttons.
#include <gtest/gtest.h>

#include "ArmoryFixture.h"
#include "platform/ScrollView.h"
#include "progress/GunData.h"
#include "screens/MainCode_Weapon.h"
#include "screens/MainEquipedWeapon.h"
#include "screens/MainPanelWeapon.h"
#include "screens/SubWeapon.h"
#include "screens/TrackWeapon.h"

namespace lb::test {
namespace {

// Scene paths handed to the lookup helpers. kDetail is only a prefix: a part name is appended
// after a slash, and it is wrapped in std::string first because two C strings can't be joined with
// +.
constexpr const char* kCanvas = "CanvasWeapon";
constexpr const char* kDetail = "PageWEAPONS/Detail";

// Every test here begins with the weapon scene already open. Panel() and Slots() go through
// MainCode_Weapon::Instance on each call, so they stay usable after a Reopen, where a pointer kept
// from before might not.
class WeaponTabTest : public ArmoryTest {
protected:
    void SetUp() override {
        ArmoryTest::SetUp();
        StartOn(SCENE::Weapon);
    }
    MainPanelWeapon* Panel() { return MainCode_Weapon::Instance->m_MainPanelWeapon; }
    MainEquipedWeapon* Slots() { return MainCode_Weapon::Instance->m_mainEquitpedWeapon; }
    // Finds the list row by comparing GunData pointers. Show and Equip use the result unchecked,
    // so they need a weapon that has a row in LIST_TRACK.
    TrackWeapon* Row(WEAPON w) {
        for (TrackWeapon* t : Panel()->LIST_TRACK)
            if (t->GUN_DATA == Gun(w)) return t;
        return nullptr;
    }
    void Show(WEAPON w) { Tap(Row(w)->buThis); }
    void Equip(WEAPON w) { Tap(Row(w)->buEquip); }
    void PressUpgrade() { Tap(kCanvas, std::string(kDetail) + "/Upgrade"); }
    void PressBuyAmmo() { Tap(kCanvas, std::string(kDetail) + "/BuyAmmo"); }
    std::string Detail(const std::string& part) { return TextAt(kCanvas, std::string(kDetail) + "/" + part); }
    // An unlocked weapon that is not the default one, shown with this state.
    GunData* Owned(WEAPON w, int gems) {
        // The unlock and the gems are set before Reopen so that the screen is opened with them in
        // place. Show comes last because it needs the rows of the reopened screen.
        Gun(w)->DATA()->bUnlocked = true;
        Gems() = gems;
        Reopen(SCENE::Weapon);
        Show(w);
        return Gun(w);
    }
    // Reads the loadout in list order, which is the order of equipping and can differ from the
    // order of the slots on the screen.
    std::vector<WEAPON> Loadout() {
        std::vector<WEAPON> out;
        for (GunData* g : Weapons()->LIST_EQUIPED_WEAPON) out.push_back(g->DATA()->eWeapon);
        return out;
    }
};

// The price is read for level_6, the level the gun stands on before the press, and the player gets
// exactly that many gems, so a correct purchase ends at 0. The new level is checked both on the
// gun and in the player's record, then in what the panel draws: no next-level bar and a price of
// 0.
TEST_F(WeaponTabTest, UpgradeToTheLastLevelWithExactlyThePrice) {
    Gun(WEAPON::fn_p90)->DATA()->eLevel = ITEM_LEVEL::level_6;
    const int price = Gun(WEAPON::fn_p90)->GetPriceToUpgrade(ITEM_LEVEL::level_6);
    GunData* gun = Owned(WEAPON::fn_p90, price);
    PressUpgrade();
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(gun->DATA()->eLevel, ITEM_LEVEL::level_7);
    EXPECT_EQ(Record().GetWeapon(WEAPON::fn_p90)->eLevel, ITEM_LEVEL::level_7);
    EXPECT_EQ(LabelOf(kCanvas, std::string(kDetail) + "/Upgrade"), "MAX LEVEL");
    EXPECT_EQ(Panel()->imaBarOfDamage_NextLevel->fillAmount, 0.f);
    EXPECT_EQ(Detail("Upgrade/Price/Value"), "0");
    EXPECT_EQ(TextAt(kCanvas, "Board/Value"), "0");  // the counter heard OnUpdatedBoard
    EXPECT_TRUE(Played("ui_upgrade"));
    // At the top a further press is refused.
    audio.Clear();
    // The sounds were cleared just before, so the list holds the refusal alone and a second
    // ui_upgrade would show up in it.
    PressUpgrade();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_cannot"});
}

TEST_F(WeaponTabTest, OneGemShortShowsTheNoteAndChangesNothing) {
    Gun(WEAPON::fn_p90)->DATA()->eLevel = ITEM_LEVEL::level_6;
    // Entry 5 is the price that applies at level_6, as the list counts from 0. Fixing it at 100
    // makes 99 gems exactly one short, whatever the game data says.
    Gun(WEAPON::fn_p90)->LIST_UPGRADE_PRICE[5] = 100;
    GunData* gun = Owned(WEAPON::fn_p90, 99);
    PressUpgrade();
    EXPECT_EQ(Gems(), 99);
    EXPECT_EQ(gun->DATA()->eLevel, ITEM_LEVEL::level_6);
    EXPECT_TRUE(NoteSays("no_gem"));
    EXPECT_TRUE(Played("ui_click_next"));
    EXPECT_FALSE(Played("ui_upgrade"));
}

// One purchase: the first row of fields is the state before the press, the second what must be
// left after it. The pack fields give the rounds in a pack and the gems a whole pack costs.
struct AmmoCase {
    int current, max, pack, packPrice, gems;
    int ammoAfter, gemsAfter;
};

// Joins the weapon tab helpers with GoogleTest's parameter interface, so that the body below runs
// once for each AmmoCase on a freshly opened scene.
class AmmoPurchase : public WeaponTabTest, public ::testing::WithParamInterface<AmmoCase> {};

TEST_P(AmmoPurchase, TopsUpOrBuysAPack) {
    const AmmoCase c = GetParam();
    GunData* gun = Gun(WEAPON::fn_p90);
    // The gun's numbers are set before Owned reopens the scene, so the screen opens on them. All
    // four are overwritten, which keeps the cases independent of the game data.
    gun->DATA()->iCurrentAmmo = c.current;
    gun->iMaxAmmo = c.max;
    gun->iAmmoToBuy = c.pack;
    gun->iPriceToBuyAmmo = c.packPrice;
    Owned(WEAPON::fn_p90, c.gems);
    // The gun has to be equipped, or GetSubWeapon below would have no slot to give back for it.
    Equip(WEAPON::fn_p90);
    PressBuyAmmo();
    EXPECT_EQ(gun->DATA()->iCurrentAmmo, c.ammoAfter);
    EXPECT_EQ(Gems(), c.gemsAfter);
    // The new count must reach the detail panel and the equipped slot as well as the data. The
    // button reads MAX only at the limit: 70 of 100 still offers BUY AMMO, and so does the refused
    // purchase that stays at 95.
    EXPECT_EQ(Detail("Ammo"), std::to_string(c.ammoAfter));
    EXPECT_EQ(Slots()->GetSubWeapon(gun)->txtAmmo->text, std::to_string(c.ammoAfter));
    EXPECT_EQ(LabelOf(kCanvas, std::string(kDetail) + "/BuyAmmo"), c.ammoAfter < c.max ? "BUY AMMO" : "MAX");
}

// A purchase gives the smaller of a pack and the missing rounds, and a part pack costs missing *
// packPrice / pack, rounded up. With 95 of 100 and a pack of 30 for 50 that is 5 * 50 / 30 = 8.33,
// so 9 gems; with 40 of 100, 60 are missing, so the full 30 are sold at the full price.
INSTANTIATE_TEST_SUITE_P(
    Cases, AmmoPurchase,
    ::testing::Values(AmmoCase{95, 100, 30, 60, 200, 100, 190},   // 5 missing: 5 rounds for 10 gems
                      AmmoCase{95, 100, 30, 50, 200, 100, 191},   // 8.33 gems rounded up to 9
                      AmmoCase{40, 100, 30, 60, 200, 70, 140},    // a whole pack
                      AmmoCase{95, 100, 30, 50, 9, 100, 0},       // exactly the top-up's price
                      AmmoCase{95, 100, 30, 50, 8, 95, 8}));      // one short: nothing bought

TEST_F(WeaponTabTest, FullAmmunitionIsRefused) {
    GunData* gun = Gun(WEAPON::fn_p90);
    // Filled before the scene reopens, so the button must already read MAX when it is first shown,
    // not just after a purchase.
    gun->DATA()->iCurrentAmmo = gun->iMaxAmmo;
    Owned(WEAPON::fn_p90, 500);
    EXPECT_EQ(LabelOf(kCanvas, std::string(kDetail) + "/BuyAmmo"), "MAX");
    EXPECT_FALSE(Get<Image>(kCanvas, std::string(kDetail) + "/BuyAmmo/Price")->gameObject->activeSelf())
        << "a grey MAX carries no price";
    PressBuyAmmo();
    // The whole list is compared in order, so any further sound, such as one for a purchase, would
    // fail the test. The 500 gems rule out a refusal for lack of money.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ui_wood_board", "ui_cannot"}));
    EXPECT_EQ(Gems(), 500);
    EXPECT_EQ(gun->DATA()->iCurrentAmmo, gun->iMaxAmmo);
}

TEST_F(WeaponTabTest, TheDefaultWeaponShowsNoAmmoSellsNoneAndStaysInItsSlot) {
    GunData* shotgun = Gun(WEAPON::shotgun);
    // The rest of the test rests on the shotgun being the default gun, so it stops here if the
    // game data changes that.
    ASSERT_TRUE(shotgun->DATA()->bIsDefaultGun);
    shotgun->DATA()->iCurrentAmmo = 10;  // room for more, still not for sale
    Reopen(SCENE::Weapon);
    Show(WEAPON::shotgun);
    // Its ammunition reads as what it is, and no buy button is offered for it.
    EXPECT_EQ(Detail("Ammo"), "UNLIMITED");
    EXPECT_FALSE(MainCode_Weapon::Instance->m_MainPanelWeapon->buBuyAmmo->gameObject->activeSelf());
    EXPECT_EQ(shotgun->DATA()->iCurrentAmmo, 10);

    SubWeapon* slot = Slots()->GetSubWeapon(shotgun);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->txtAmmo->text, "");
    // The close mark is hidden by an alpha of 0 rather than by switching its object off, so the
    // colour is what has to be read.
    EXPECT_EQ(Get<Image>(kCanvas, "PageWEAPONS/Slot1/Close")->color.a, 0.f);
    // Tapping an equipped slot takes its weapon out, as the next test shows with fn_p90. For the
    // default gun the same tap must leave the slot, the flag and the loadout as they were.
    Tap(slot->_button);
    EXPECT_EQ(Slots()->GetSubWeapon(shotgun), slot);
    EXPECT_TRUE(shotgun->DATA()->bEquiped);
    EXPECT_EQ(Loadout(), std::vector<WEAPON>{WEAPON::shotgun});
}

// Two orders are kept apart here. With shotgun, fn_p90 and colt_python equipped, removing fn_p90
// and adding ak47 leaves the slots as shotgun, ak47, colt_python, but the loadout as shotgun,
// colt_python, ak47.
TEST_F(WeaponTabTest, SlotsFillFirstFreeWhileTheLoadoutKeepsEquipOrder) {
    // All three are unlocked before the reopening because a locked row hides its equip button, and
    // Equip presses that button.
    for (WEAPON w : {WEAPON::fn_p90, WEAPON::colt_python, WEAPON::ak47}) Gun(w)->DATA()->bUnlocked = true;
    Reopen(SCENE::Weapon);
    Equip(WEAPON::fn_p90);
    Equip(WEAPON::colt_python);
    EXPECT_TRUE(Played("ui_equiped"));
    EXPECT_EQ(Loadout(), (std::vector<WEAPON>{WEAPON::shotgun, WEAPON::fn_p90, WEAPON::colt_python}));

    // Equipping an equipped weapon only refuses.
    audio.Clear();
    Equip(WEAPON::fn_p90);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_cannot"});

    // The middle one out, a fourth in: it takes the freed slot but goes to the end of the list.
    SubWeapon* middle = Slots()->LIST_BUTTON_WEAPON_EQUITPED[1];
    ASSERT_EQ(middle->_gundata, Gun(WEAPON::fn_p90));
    Tap(middle->_button);
    EXPECT_FALSE(Gun(WEAPON::fn_p90)->DATA()->bEquiped);
    EXPECT_EQ(Get<Image>(kCanvas, "PageWEAPONS/Slot2/Icon")->color.a, 0.f);
    // The row must follow a removal made from the slot: its button falls back to the grey sprite,
    // and takes the equipped one again only when its weapon is put in.
    EXPECT_EQ(Row(WEAPON::fn_p90)->buEquip->gameObject->GetComponent<Image>()->sprite,
              Row(WEAPON::fn_p90)->sprButtonGray);
    Equip(WEAPON::ak47);
    EXPECT_EQ(Slots()->LIST_BUTTON_WEAPON_EQUITPED[1]->_gundata, Gun(WEAPON::ak47));
    EXPECT_EQ(Loadout(), (std::vector<WEAPON>{WEAPON::shotgun, WEAPON::colt_python, WEAPON::ak47}));
    EXPECT_TRUE(Gun(WEAPON::ak47)->DATA()->bEquiped);
    EXPECT_EQ(Row(WEAPON::ak47)->buEquip->gameObject->GetComponent<Image>()->sprite,
              Row(WEAPON::ak47)->sprButtonEquiped);
}

TEST_F(WeaponTabTest, AWeaponUnlocksByLevelsWonWithItsRewardOnce) {
    GunData* colt = Gun(WEAPON::colt_python);
    colt->iLevelToUnlock = 5;
    // Four entries are four levels won, one short of the 5 needed. Their stars add up to 7, so the
    // gun would already be unlocked here if stars were counted instead of levels.
    Record().LIST_STAR = {1, 2, 1, 3};
    Reopen(SCENE::Weapon);
    EXPECT_FALSE(colt->bUNLOCKED());
    EXPECT_TRUE(unlockRewards.empty());

    Record().LIST_STAR.push_back(1);  // a fifth level won
    // The unlock is noticed when the scene opens, so adding the fifth entry needs a Reopen before
    // it can have an effect.
    Reopen(SCENE::Weapon);
    EXPECT_TRUE(colt->bUNLOCKED());
    EXPECT_EQ(unlockRewards, std::vector<REWARD>{REWARD::unlock_gun_glock});
    // Read back from the saved data and not from memory, which shows that the unlock itself was
    // saved.
    EXPECT_TRUE(TheDataManager::Instance->DeserialzerPlayerData()->GetWeapon(WEAPON::colt_python)->bUnlocked);
    EXPECT_TRUE(Row(WEAPON::colt_python)->buEquip->gameObject->activeSelf());

    // Opening the scene again with the same five wins must not hand out the reward a second time,
    // so the count stays at 1.
    Reopen(SCENE::Weapon);
    EXPECT_EQ(unlockRewards.size(), 1u);
}

TEST_F(WeaponTabTest, UnlockWithGemsPaysSavesAndShowsTheReward) {
    GunData* stun = Gun(WEAPON::stun_gun);  // gem-only
    ASSERT_TRUE(stun->bIsOnlyCoinUnlock);
    // Forty levels won would satisfy an ordinary level condition, so a gun still locked after this
    // can't be unlocked by levels at all.
    Record().LIST_STAR.assign(40, 3);
    // One gem under the price, so the first press must end in the note with the gun still locked.
    // The second attempt has exactly the price and ends at 0.
    Gems() = stun->iPriceToUnlock - 1;
    Reopen(SCENE::Weapon);
    // Without this, rewards already recorded for other guns would spoil the exact comparison after
    // the purchase.
    unlockRewards.clear();  // the weapons that unlock by 40 levels won
    EXPECT_FALSE(stun->bUNLOCKED());  // never by levels
    Panel()->ShowTrack(Row(WEAPON::stun_gun));
    EXPECT_EQ(Detail("State"), "UNLOCKS ONLY WITH GEMS");
    Tap(kCanvas, std::string(kDetail) + "/Unlock");
    EXPECT_TRUE(NoteSays("no_gem"));
    EXPECT_FALSE(stun->bUNLOCKED());

    Gems() = stun->iPriceToUnlock;
    TheUiManager::Instance->HidePopup(POP_UP::note);
    Tap(kCanvas, std::string(kDetail) + "/Unlock");
    EXPECT_TRUE(stun->bUNLOCKED());
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(unlockRewards, std::vector<REWARD>{REWARD::unlock_gun_electric});
    // Saved with the weapon owned, not only with the gems paid.
    EXPECT_EQ(TheDataManager::Instance->DeserialzerPlayerData()->iGem, 0);
    EXPECT_TRUE(TheDataManager::Instance->DeserialzerPlayerData()->GetWeapon(WEAPON::stun_gun)->bUnlocked);
    EXPECT_EQ(Detail("State"), "STATE: UNLOCKED");
    // The two buttons change places with the state: Unlock goes and Upgrade comes, without the row
    // being selected again.
    EXPECT_TRUE(At(kCanvas, std::string(kDetail) + "/Upgrade")->activeSelf());
    EXPECT_FALSE(At(kCanvas, std::string(kDetail) + "/Unlock")->activeSelf());
}

TEST_F(WeaponTabTest, ALockedWeaponNamesItsLevelAndRefusesUpgrades) {
    Panel()->ShowTrack(Row(WEAPON::ak47));
    EXPECT_EQ(Detail("State"), "UNLOCKS ON LEVEL " + std::to_string(Gun(WEAPON::ak47)->iLevelToUnlock));
    EXPECT_FALSE(At(kCanvas, std::string(kDetail) + "/Upgrade")->activeSelf());
    EXPECT_EQ(Row(WEAPON::ak47)->imaLock->color.a, 1.f);
    EXPECT_FALSE(Row(WEAPON::ak47)->buEquip->gameObject->activeSelf());
    // Called directly because the upgrade button is inactive for a locked gun. The method has to
    // refuse by itself and not rely on the hidden button.
    Panel()->Upgrade();
    EXPECT_TRUE(Played("ui_cannot"));
}

// Nothing is selected first, so this also shows that the panel opens on the shotgun. The bars are
// shares of fixed scales: damage over 420, and rate of fire as the inverse of fTimeloadOrBullet
// over 80, so a value of 0.1 would give 10 / 80 = 0.125.
TEST_F(WeaponTabTest, BarsShowDamageNextLevelAndRateOfFire) {
    GunData* gun = Gun(WEAPON::shotgun);
    EXPECT_FLOAT_EQ(Panel()->imaBarOfDamage->fillAmount, gun->GetDamage(ITEM_LEVEL::level_1) / 420.f);
    EXPECT_FLOAT_EQ(Panel()->imaBarOfDamage_NextLevel->fillAmount, gun->GetDamage(ITEM_LEVEL::level_2) / 420.f);
    EXPECT_FLOAT_EQ(Panel()->imaBarOfFireRate->fillAmount, (1.f / gun->fTimeloadOrBullet) / 80.f);
    EXPECT_EQ(Panel()->imaLevelOfWeapon->sprite, MainCode_Weapon::Instance->LIST_STAR_SPRITE_FOR_WEAPON_LEVEL[0]);
    EXPECT_FLOAT_EQ(Panel()->m_ScrollRect->verticalNormalizedPosition(), 1.f);
}

TEST_F(WeaponTabTest, TheRangeBarFollowsTheRowShown) {
    // A short-ranged gun loses shots to the spread: its bar must be the shorter one, and each
    // row shown brings its own weapon's range.
    GunData* p90 = Gun(WEAPON::fn_p90);
    GunData* wide = Gun(WEAPON::bazoka);
    ASSERT_LT(p90->fRangeOfBullet, wide->fRangeOfBullet);
    Panel()->ShowTrack(Row(WEAPON::bazoka));
    // Copied as a number, since both rows draw into the same bar and the next ShowTrack overwrites
    // its fill.
    const float wideFill = Panel()->imaBarOfRange->fillAmount;
    Panel()->ShowTrack(Row(WEAPON::fn_p90));
    EXPECT_FLOAT_EQ(Panel()->imaBarOfRange->fillAmount, p90->fRangeOfBullet / MainPanelWeapon::kRangeScale);
    // The fill is capped at 1 for a range beyond kRangeScale. The p90 is compared without the cap,
    // so its range has to lie within the scale.
    EXPECT_FLOAT_EQ(wideFill, std::min(1.0f, wide->fRangeOfBullet / MainPanelWeapon::kRangeScale));
    EXPECT_LT(Panel()->imaBarOfRange->fillAmount, wideFill);
    EXPECT_EQ(Panel()->imaBarOfRange->gameObject->transform.parent()->gameObject->name, "RangeBack");
}

TEST_F(WeaponTabTest, TabsSelectTheirPage) {
    Tap(kCanvas, "TabDEFENSES");
    EXPECT_TRUE(At(kCanvas, "PageDEFENSES")->activeSelf());
    EXPECT_FALSE(At(kCanvas, "PageWEAPONS")->activeSelf());
    EXPECT_EQ(Get<Image>(kCanvas, "TabWEAPONS")->color, PanelManager::kUnselected);
    EXPECT_EQ(Get<Image>(kCanvas, "TabDEFENSES")->color, Color::White());
    const auto& tabs = MainCode_Weapon::Instance->LIST_PANEL_MANAGER;
    // The selected tab rests at its original position while an unselected one sits 0.15 higher. In
    // LIST_PANEL_MANAGER index 0 is the weapons tab and index 1 the defenses tab.
    EXPECT_EQ(tabs[1].buPanel->transform()->position(), tabs[1].vOriginalPosOfButton);
    EXPECT_FLOAT_EQ(tabs[0].buPanel->transform()->position().y, tabs[0].vOriginalPosOfButton.y + 0.15f);
}

TEST_F(WeaponTabTest, StartHeadsForTheBattle) {
    Tap(kCanvas, "Start");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ui_click_next", "sfx_zombie_gruzz_boss"}));
    EXPECT_EQ(TheUiManager::Instance->CURRENT_SCENE, SCENE::Gameplay);
}

TEST_F(WeaponTabTest, LeavingTheArmorySavesTheLoadout) {
    Gun(WEAPON::fn_p90)->DATA()->bUnlocked = true;
    Reopen(SCENE::Weapon);
    Equip(WEAPON::fn_p90);
    Tap(kCanvas, "Back");
    EXPECT_TRUE(Played("ui_click_back"));
    // Gives the change of scene time to finish before the scene name is read.
    Frames(60);
    EXPECT_EQ(Engine::Get().sceneName(), "LevelSelection");
    const auto saved = TheDataManager::Instance->DeserialzerPlayerData();
    // Stops the test if there is no saved data, because the next line dereferences the optional.
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->GetWeapon(WEAPON::fn_p90)->bEquiped);
}

}  // namespace
}  // namespace lb::test

namespace lb::test {
namespace {

// Derives from ArmoryTest directly, so each test opens the scene itself and decides when its
// service hook is put in, before or after the Reopen.
class WeaponTutorialTest : public ArmoryTest {};

TEST_F(WeaponTutorialTest, TheWeaponTutorialHoldsTheOtherTabsAndTheListOnlyWhileItRuns) {
    StartOn(SCENE::Weapon);
    bool running = true;
    // Captures running by reference, so changing the local later ends the tutorial without
    // replacing the hook. It answers only for "weapon"; a question about another tutorial gets
    // false.
    ServiceHooks::isTutorialRunning = [&running](const std::string& t) { return running && t == "weapon"; };
    Reopen(SCENE::Weapon);
    const auto& tabs = MainCode_Weapon::Instance->LIST_PANEL_MANAGER;
    ScrollView* list = MainCode_Weapon::Instance->m_MainPanelWeapon->m_ScrollRect;
    EXPECT_TRUE(tabs[0].buPanel->interactable());
    EXPECT_FALSE(tabs[1].buPanel->interactable());
    EXPECT_FALSE(tabs[2].buPanel->interactable());
    EXPECT_FALSE(list->vertical);
    // A press on the held tab must do nothing: the page behind it stays inactive. The same press
    // is repeated at the end, when it has to work.
    Tap("CanvasWeapon", "TabDEFENSES");
    EXPECT_FALSE(At("CanvasWeapon", "PageDEFENSES")->activeSelf());

    running = false;  // done: both come free together
    // One frame is enough and the scene isn't reopened, so the screen has to notice the end of the
    // tutorial while it is running.
    Frames(1);
    EXPECT_TRUE(tabs[1].buPanel->interactable());
    EXPECT_TRUE(tabs[2].buPanel->interactable());
    EXPECT_TRUE(list->vertical);
    Tap("CanvasWeapon", "TabDEFENSES");
    EXPECT_TRUE(At("CanvasWeapon", "PageDEFENSES")->activeSelf());
}

TEST_F(WeaponTutorialTest, ARefusedPressChangesNothing) {
    StartOn(SCENE::Weapon);
    Gems() = 1000;
    Reopen(SCENE::Weapon);
    // Put in after the scene is open, so it bears on the two presses that follow. Both must be
    // dropped silently, without even the ui_cannot sound of an ordinary refusal.
    ServiceHooks::isCheckRightInput = [] { return false; };
    Tap("CanvasWeapon", "PageWEAPONS/Detail/Upgrade");
    Tap("CanvasWeapon", "Start");
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(Gems(), 1000);
    EXPECT_EQ(Gun(WEAPON::shotgun)->DATA()->eLevel, ITEM_LEVEL::level_1);
    EXPECT_EQ(TheUiManager::Instance->CURRENT_SCENE, SCENE::Weapon);
}

}  // namespace
}  // namespace lb::test
