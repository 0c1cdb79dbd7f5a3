/*
 * Offers the gem packs to the platform store and turns confirmed purchases into gems in the
 * player's data. Start launches a routine that waits for the data manager, then hands the pack ids
 * and a set of listener lambdas to the store; OnInitialized later fills both store pointers, which
 * BuyProductID and RestorePurchases require. The result of a purchase comes back through the
 * listener, not through the buying call. ProcessPurchase answers Pending while the gems cannot be
 * saved, so the store keeps the purchase. The lambdas share the alive_ flag with the manager and
 * test it before touching it.
 */
#include "services/InAppPurchaseManager.h"

#include <memory>
#include <vector>

#include "core/TheEventManager.h"
#include "platform/Log.h"
#include "platform/PlatformServices.h"
#include "platform/SingleInstance.h"
#include "progress/TheDataManager.h"

namespace lb {

void InAppPurchaseManager::Awake() {
    // A duplicate leaves here with kept_ still false, which makes its Start and OnEnable do
    // nothing.
    if (!KeepFirstInstanceForRun(Instance, this)) return;
    kept_ = true;
}

void InAppPurchaseManager::Start() {
    if (!kept_) return;
    if (!m_StoreController) StartRoutine(ieInitializePurchasing());
}

void InAppPurchaseManager::OnEnable() {
    // OnDisable clears Instance, so enabling the object again has to put it back; kept_ stops a
    // duplicate from taking the pointer over.
    if (kept_) Instance = this;
}

void InAppPurchaseManager::OnDisable() {
    if (Instance == this) Instance = nullptr;
}

void InAppPurchaseManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    // This pointer is static and would outlast the object. A duplicate has a null
    // m_StoreController, so destroying it leaves the pointer set by the kept manager alone.
    if (m_StoreExtensionProvider == m_StoreController) m_StoreExtensionProvider = nullptr;
    // The store outlives the manager: its later callbacks must find nobody.
    *alive_ = false;
}

Routine InAppPurchaseManager::ieInitializePurchasing() {
    // InitializePurchasing reads the pack list through TheDataManager::Instance without a null
    // test, so it must not run before this wait ends.
    co_await WaitUntil([] { return TheDataManager::Instance != nullptr; });
    if (!IsInitialized()) InitializePurchasing();
}

void InAppPurchaseManager::InitializePurchasing() {
    StoreService* store = PlatformServices::store();
    if (!store) {
        Log::Debug("IAP: no store installed");
        return;
    }
    std::vector<std::string> products;
    for (const auto& pack : TheDataManager::Instance->LIST_IAP_CONFIG_FILE)
        if (pack) products.push_back(pack->strIdOfStore);
    StoreListener listener;
    // Each lambda copies this shared pointer, so the flag itself stays valid after the manager is
    // destroyed and can be read before `this` is used.
    std::shared_ptr<bool> alive = alive_;
    listener.onInitialized = [this, alive] {
        if (*alive) OnInitialized();
    };
    listener.onInitializeFailed = [this, alive](StoreInitFailure e) {
        if (*alive) OnInitializeFailed(e);
    };
    // Gone, the purchase stays with the store for the next run.
    listener.onPurchase = [this, alive](const std::string& id) {
        return *alive ? ProcessPurchase(id) : PurchaseProcessing::Pending;
    };
    listener.onPurchaseFailed = [this, alive](const std::string& id, PurchaseFailure f) {
        if (*alive) OnPurchaseFailed(id, f);
    };
    // Set before Initialize, so OnInitialized finds the store even if the callback comes during
    // that call.
    started_ = store;
    store->Initialize(products, std::move(listener));
}

void InAppPurchaseManager::OnInitialized() {
    Log::Debug("OnInitialized: PASS");
    m_StoreController = started_;
    m_StoreExtensionProvider = started_;
}

void InAppPurchaseManager::OnInitializeFailed(StoreInitFailure error) {
    Log::Debug(std::string("OnInitializeFailed InitializationFailureReason:") + ToString(error));
}

void InAppPurchaseManager::BuyProduct(KIND_OF_IAP _id) {
    ShopData* pack = TheDataManager::Instance ? TheDataManager::Instance->GetIAPConfigFile(_id) : nullptr;
    if (!pack) {
        Log::Debug(std::string("IAP: no pack definition for ") + std::string(EnumName(_id)));
        return;
    }
    BuyProductID(pack->strIdOfStore);
}

void InAppPurchaseManager::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        Log::Debug("BuyProductID FAIL. Not initialized.");
        return;
    }
    const StoreProduct* product = m_StoreController->FindProduct(productId);
    if (!product || !product->availableToPurchase) {
        Log::Debug("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    Log::Debug("Purchasing product asychronously: '" + product->id + "'");
    // Nothing is credited here: the outcome arrives later as ProcessPurchase or OnPurchaseFailed.
    m_StoreController->Purchase(product->id);
}

PurchaseProcessing InAppPurchaseManager::ProcessPurchase(const std::string& productId) {
    TheDataManager* dm = TheDataManager::Instance;
    // A paid purchase is never thrown away: without the record it stays with the store, which
    // delivers it again at the next start.
    if (!dm) {
        Log::Debug("IAP: no player record for '" + productId + "', left pending");
        return PurchaseProcessing::Pending;
    }
    // The search ends at the first pack with this store id, so two entries sharing an id credit
    // one pack, not both.
    for (const auto& pack : dm->LIST_IAP_CONFIG_FILE) {
        if (!pack || pack->strIdOfStore != productId) continue;
        // The gems are added first so that the save includes them. With 100 gems and a pack of 50
        // the save holds 150; if it fails, the count returns to 100, and a repeated delivery adds
        // the 50 once.
        dm->thisPlayerData.iGem += pack->iValueToAdd;
        if (!dm->SaveDataPlayer()) {
            // Gems that never reached the save would be lost with the next start: take them back
            // and let the store deliver the purchase again once saving works.
            dm->thisPlayerData.iGem -= pack->iValueToAdd;
            Log::Debug("IAP: '" + productId + "' could not be saved, left pending");
            return PurchaseProcessing::Pending;
        }
        // Posted after the save has succeeded, so listeners are not shown gems that are about to
        // be taken back.
        TheEventManager::PostEvent_OnUpdatedBoard();
        break;
    }
    return PurchaseProcessing::Complete;
}

void InAppPurchaseManager::OnPurchaseFailed(const std::string& productId, PurchaseFailure failureReason) {
    Log::Debug("OnPurchaseFailed: FAIL. Product: '" + productId + "', PurchaseFailureReason: " + ToString(failureReason));
}

const char* InAppPurchaseManager::CurrentPlatform() {
#if defined(__APPLE__)
    return "OSXPlayer";
#elif defined(_WIN32)
    return "WindowsPlayer";
#else
    return "LinuxPlayer";
#endif
}

void InAppPurchaseManager::RestorePurchases() {
    if (!IsInitialized()) {
        Log::Debug("RestorePurchases FAIL. Not initialized.");
        return;
    }
    if (!m_StoreExtensionProvider->canRestore()) {
        Log::Debug(std::string("RestorePurchases FAIL. Not supported on this platform. Current = ") + CurrentPlatform());
        return;
    }
    Log::Debug("RestorePurchases started ...");
    // The lambda captures nothing of the manager, so unlike the listener's callbacks it needs no
    // alive_ test.
    m_StoreExtensionProvider->RestorePurchases([](bool ok) {
        Log::Debug(std::string("RestorePurchases continuing: ") + (ok ? "True" : "False") +
                   ". If no further messages, no purchases available to restore.");
    });
}

}  // namespace lb
