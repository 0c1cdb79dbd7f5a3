/*
 * Fills one gem pack's labels from DATA and handles its purchase, either by handing it to the
 * purchase controller or by crediting the record directly. DATA must be set before Init, which
 * otherwise wires nothing.
 */
#include "screens/IAP_GEM.h"

#include <string>

#include "core/TheEventManager.h"
#include "platform/Button.h"
#include "platform/Text.h"
#include "progress/ShopData.h"
#include "progress/TheDataManager.h"
#include "screens/ScreenHelpers.h"
#include "screens/ServiceHooks.h"

namespace lb {

void IAP_GEM::Init() {
    if (!DATA) return;
    screens::SetText(txtName, DATA->strProductName);
    screens::SetText(txtValue, screens::Plus(DATA->iValueToAdd));
    if (buBuy) buBuy->onClick.AddListener([this] { Buy(); });
    if (txtSale) screens::SetText(txtSale, screens::Plus(DATA->iPrecentSale) + "%");
}

void IAP_GEM::Buy() {
    if (!DATA) return;
    screens::PlaySound(SOUND::ui_purchase);
    if (ServiceHooks::HasPurchaseController()) {
        // The store confirms later; the purchase controller credits the gems then.
        ServiceHooks::BuyProduct(DATA->eKindOfIap);
        // Returning here keeps the gems from being credited twice, now and again on confirmation.
        return;
    }
    if (!TheDataManager::Instance) return;
    TheDataManager::Instance->thisPlayerData.iGem += DATA->iValueToAdd;
    screens::SaveRecord();
    // Posted after the gems are added, so handlers that read the record find the new total.
    TheEventManager::PostEvent_OnUpdatedBoard();
}

}  // namespace lb
