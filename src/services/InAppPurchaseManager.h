#pragma once
// Sells the gem packs as consumable products of the platform's store (PlatformServices) and
// credits the gems when the store confirms a purchase. The store is started once per run, as
// soon as the data manager exists; purchases work only after it reported ready.
#include <memory>
#include <string>

#include "core/TheEnumManager.h"
#include "platform/Component.h"
#include "platform/StoreService.h"

namespace lb {

class InAppPurchaseManager : public Component {
public:
    static inline InAppPurchaseManager* Instance = nullptr;

    // ---- state ---------------------------------------------------------------------------------
    StoreService* m_StoreController = nullptr;               // set when the store is ready
    static inline StoreService* m_StoreExtensionProvider = nullptr;  // set at the same time

    // Buys one unit of the pack (its store id from the pack's definition).
    void BuyProduct(KIND_OF_IAP _id);
    void BuyProductID(const std::string& productId);
    bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }
    // Only the platform's own store restores transactions; elsewhere this logs that it cannot.
    void RestorePurchases();

    // ---- store callbacks -------------------------------------------------------------------------
    void OnInitialized();
    void OnInitializeFailed(StoreInitFailure error);
    PurchaseProcessing ProcessPurchase(const std::string& productId);
    void OnPurchaseFailed(const std::string& productId, PurchaseFailure failureReason);

    // The running platform's name, for the log.
    static const char* CurrentPlatform();

protected:
    // When created: the first one becomes Instance and survives scene loads; a later one
    // destroys its own object.
    void Awake() override;
    // Before the first frame: waits for the data manager, then starts the store.
    void Start() override;
    void OnEnable() override;
    // When disabled: no longer the Instance.
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine ieInitializePurchasing();
    void InitializePurchasing();

    bool kept_ = false;           // this is the instance, not a duplicate on its way out
    StoreService* started_ = nullptr;  // the store asked to initialise
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // false once destroyed: callbacks stop
};

}  // namespace lb
