/*
 * Builds one row per weapon of the registry and sells upgrades and rounds for the row shown.
 * ShowTrack redraws the whole detail panel from the weapon's GunData and its saved WeData, then
 * leaves the button faces to StateOfButtons. Upgrade and BuyAmmo work on CURRENT_TRACK, check that
 * the purchase makes sense, pay, and only then change the data. BuyAmmo also refreshes the
 * equipped slot, which shows the same rounds.
 */
#include "screens/MainPanelWeapon.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/TheEventManager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "progress/GunData.h"
#include "progress/TheWeaponManager.h"
#include "screens/MainCode_Weapon.h"
#include "screens/MainEquipedWeapon.h"
#include "screens/ScreenHelpers.h"
#include "screens/ServiceHooks.h"
#include "screens/SubWeapon.h"
#include "screens/TrackWeapon.h"

namespace lb {

using screens::PlaySound;

namespace {

// Valid only below level_7; callers check for the last level first, since the cast itself does no
// range check.
ITEM_LEVEL Next(ITEM_LEVEL l) { return static_cast<ITEM_LEVEL>(static_cast<int>(l) + 1); }


}  // namespace

void MainPanelWeapon::Init() {
    TheWeaponManager* wm = TheWeaponManager::Instance;
    if (wm && objPrefab) {
        for (const auto& gun : wm->LIST_WEAPON) {
            GameObject* obj = Instantiate(*objPrefab, GROUP_CONTAIN);
            obj->transform.localScale = {1, 1, 1};
            auto* track = obj->GetComponent<TrackWeapon>();
            if (!track) continue;
            LIST_TRACK.push_back(track);
            track->Init(gun.get());
            obj->SetActive(true);
        }
    }
    if (!LIST_TRACK.empty()) ShowTrack(LIST_TRACK.front());
    // Done after the rows are added, as the scroll position is relative to the content's height; 1
    // is the top.
    if (m_ScrollRect) m_ScrollRect->SetVerticalNormalizedPosition(1);
}

void MainPanelWeapon::ShowTrack(TrackWeapon* _trackweapon) {
    // Leaves the panel, the selection and the wiring untouched when there is nothing to show, so
    // CURRENT_TRACK keeps its last valid row.
    if (!_trackweapon || !_trackweapon->GUN_DATA) return;
    for (TrackWeapon* t : LIST_TRACK)
        if (Image* bg = screens::ImageOf(t->buThis)) bg->color = t == _trackweapon ? Color::White() : screens::kGrey;
    CURRENT_TRACK = _trackweapon;

    // This method runs on selection and after upgrades; clearing first keeps one listener per
    // button, so one press buys once.
    for (Button* bu : {buUpgrade, buBuyAmmo, buUnlockNow})
        if (bu) bu->onClick.RemoveAllListeners();
    if (buUpgrade) buUpgrade->onClick.AddListener([this] { Upgrade(); });
    if (buBuyAmmo) buBuyAmmo->onClick.AddListener([this] { BuyAmmo(); });
    // The row is captured by value. It stays equal to CURRENT_TRACK because both are set in the
    // same call, and the next call replaces the listener.
    if (buUnlockNow) buUnlockNow->onClick.AddListener([track = CURRENT_TRACK] { track->UnlockNow(); });

    GunData* gun = _trackweapon->GUN_DATA;
    WeData* data = gun->DATA();
    screens::SetText(txtWeaponName, gun->strNAME);
    screens::SetText(txtAmmo, data->bIsDefaultGun ? std::string("UNLIMITED") : std::to_string(data->iCurrentAmmo));

    const bool unlocked = gun->bUNLOCKED();
    screens::SetShown(buUnlockNow, !unlocked);
    screens::SetShown(buUpgrade, unlocked);
    // Rounds are sold only for an unlocked weapon that can run out, which the default gun cannot.
    screens::SetShown(buBuyAmmo, unlocked && !data->bIsDefaultGun);
    if (unlocked)
        screens::SetText(txtUnlocked, "STATE: UNLOCKED");
    else if (gun->bIsOnlyCoinUnlock)
        screens::SetText(txtUnlocked, "UNLOCKS ONLY WITH GEMS");
    else
        screens::SetText(txtUnlocked, "UNLOCKS ON LEVEL " + std::to_string(gun->iLevelToUnlock));
    if (imaWeaponIcon) imaWeaponIcon->sprite = screens::SpriteOf(unlocked ? gun->sprIcon : gun->sprIcon_gray);

    const ITEM_LEVEL level = data->eLevel;
    // A damage of 210 fills 210 / 420 = 0.5 of the bar. The next-level bar uses the same scale, so
    // the two can be compared directly.
    if (imaBarOfDamage) imaBarOfDamage->fillAmount = static_cast<float>(gun->GetDamage(level)) / kDamageScale;
    if (imaBarOfDamage_NextLevel)
        imaBarOfDamage_NextLevel->fillAmount =
            level == ITEM_LEVEL::level_7 ? 0.0f : static_cast<float>(gun->GetDamage(Next(level))) / kDamageScale;
    // Turns seconds per shot into shots per second: 0.05 s gives 20 shots, and 20 / 80 fills a
    // quarter. A time of zero or less shows a full bar instead of dividing by zero.
    if (imaBarOfFireRate)
        imaBarOfFireRate->fillAmount =
            gun->fTimeloadOrBullet > 0 ? (1.0f / gun->fTimeloadOrBullet) / kFireRateScale : 1.0f;
    // Range shows why a weapon fits a level: a shot lands anywhere near the aim, and only what
    // is within its range of the landing point is hurt.
    if (imaBarOfRange) imaBarOfRange->fillAmount = std::min(1.0f, gun->fRangeOfBullet / kRangeScale);
    if (imaLevelOfWeapon && MainCode_Weapon::Instance)
        imaLevelOfWeapon->sprite = MainCode_Weapon::Instance->LevelBadge(static_cast<int>(level));

    screens::SetText(txtPriceToUpgrade, std::to_string(gun->GetPriceToUpgrade(level)));
    screens::SetText(txtPriceToBuyAmmo, std::to_string(gun->iPriceToBuyAmmo));
    screens::SetText(txtPriceToUnlock, std::to_string(gun->iPriceToUnlock));
    StateOfButtons(_trackweapon);
}

void MainPanelWeapon::StateOfButtons(TrackWeapon* _track) {
    // Nothing to do for a locked weapon: ShowTrack has hidden both buttons whose faces are set
    // here.
    if (!_track || !_track->GUN_DATA || !_track->GUN_DATA->bUNLOCKED()) return;
    const GunData* gun = _track->GUN_DATA;
    const bool top = gun->DATA()->eLevel == ITEM_LEVEL::level_7;
    screens::SetBuyFace(buUpgrade, top ? "MAX LEVEL" : "UPGRADE", !top);
    // The default weapon never runs dry: it has no rounds to buy (its button is not shown).
    const bool room = gun->DATA()->iCurrentAmmo < gun->iMaxAmmo;
    screens::SetBuyFace(buBuyAmmo, room ? "BUY AMMO" : "MAX", room);
}

void MainPanelWeapon::Upgrade() {
    if (!ServiceHooks::TutorialAllows()) return;
    if (!CURRENT_TRACK || !CURRENT_TRACK->GUN_DATA) return;
    GunData* gun = CURRENT_TRACK->GUN_DATA;
    WeData* data = gun->DATA();
    // Refuses before paying; past this point the level is below level_7, so Next is valid.
    if (!gun->bUNLOCKED() || data->eLevel == ITEM_LEVEL::level_7) {
        PlaySound(SOUND::ui_cannot);
        return;
    }
    // The price is that of the current level, read before the level goes up.
    if (!screens::PayGems(gun->GetPriceToUpgrade(data->eLevel))) {
        PlaySound(SOUND::ui_click_next);
        screens::ShowNote("no_gem");
        return;
    }
    // DATA is the record's own entry, so the record takes the new level with it.
    data->eLevel = Next(data->eLevel);
    // Redraws everything that depends on the level: bars, badge and the price of the following
    // upgrade.
    ShowTrack(CURRENT_TRACK);
    PlaySound(SOUND::ui_upgrade);
    StateOfButtons(CURRENT_TRACK);
}

// Sells one full pack, or only the missing rounds when less than a pack fits, so the stock does
// not go past iMaxAmmo. With a maximum of 100 and packs of 30, holding 60 buys 30 rounds and
// holding 93 buys 7.
void MainPanelWeapon::BuyAmmo() {
    if (!ServiceHooks::TutorialAllows()) return;
    if (!CURRENT_TRACK || !CURRENT_TRACK->GUN_DATA) return;
    GunData* gun = CURRENT_TRACK->GUN_DATA;
    WeData* data = gun->DATA();
    const int missing = gun->iMaxAmmo - data->iCurrentAmmo;
    // Only an exactly full stock stops here with the refusal sound; a stock above the maximum
    // gives a negative number, which is handled below.
    if (!gun->bUNLOCKED() || missing == 0 || data->bIsDefaultGun) {
        PlaySound(SOUND::ui_cannot);
        return;
    }
    int cost = gun->iPriceToBuyAmmo;
    int rounds = gun->iAmmoToBuy;
    bool buying = true;
    if (missing < 1) {
        buying = false;  // more than the most it can hold: nothing to buy
    } else if (missing < gun->iAmmoToBuy) {
        // A partial top-up costs its share of a pack, rounded up.
        const float perRound = static_cast<float>(gun->iPriceToBuyAmmo) / static_cast<float>(gun->iAmmoToBuy);
        // With 30 rounds for 50 gems and 7 missing, 50 / 30 * 7 is about 11.67, so the cost is 12.
        // The division cannot meet zero here, because iAmmoToBuy is greater than a missing count
        // of at least 1.
        cost = static_cast<int>(std::ceil(perRound * static_cast<float>(missing)));
        rounds = missing;
    }
    if (!buying) {
    } else if (!screens::PayGems(cost)) {
        PlaySound(SOUND::ui_click_next);
        screens::ShowNote("no_gem");
    } else {
        // Runs only once PayGems has accepted the cost, so rounds and gems change together.
        data->iCurrentAmmo += rounds;
        screens::SetText(txtAmmo, std::to_string(data->iCurrentAmmo));
        PlaySound(SOUND::ui_purchase);
    }
    // The weapon may sit in an equipped slot that shows its rounds too; GetSubWeapon returns null
    // when it does not.
    if (MainCode_Weapon::Instance && MainCode_Weapon::Instance->m_mainEquitpedWeapon)
        if (SubWeapon* slot = MainCode_Weapon::Instance->m_mainEquitpedWeapon->GetSubWeapon(gun)) slot->ShowAmmo();
    StateOfButtons(CURRENT_TRACK);
}

void MainPanelWeapon::UnlockNow() {
    if (CURRENT_TRACK) CURRENT_TRACK->UnlockNow();
}

// Affects dragging only through the vertical flag; the list keeps its current position.
void MainPanelWeapon::UnlockScrollRect(bool _active) {
    if (m_ScrollRect) m_ScrollRect->vertical = _active;
}

}  // namespace lb
