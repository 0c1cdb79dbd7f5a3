#pragma once
// A headless store for tests: its answers are set by the test, every call is recorded, and every
// callback arrives through the main-thread queue in the next frame.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/StoreService.h"

namespace lb {

class ScriptedStore : public StoreService {
public:
    ScriptedStore() = default;
    ScriptedStore(const ScriptedStore&) = delete;
    ScriptedStore& operator=(const ScriptedStore&) = delete;
    // Drops its undelivered callbacks and leaves PlatformServices.
    ~ScriptedStore() override;

    // ---- script -------------------------------------------------------------------------------
    std::optional<StoreInitFailure> initFailure;      // Initialize fails so
    std::set<std::string> unknownProducts;            // not in the store's catalogue
    std::set<std::string> unavailableProducts;        // listed, not for sale
    std::optional<PurchaseFailure> purchaseFailure;   // every purchase fails so
    // A purchase the store delivers unasked (one left from an earlier run): next frame if
    // initialised, otherwise right after the next successful initialise.
    void DeliverPurchase(const std::string& productId);

    // ---- record -------------------------------------------------------------------------------
    std::vector<std::string> calls;      // "Initialize a,b", "Purchase a"
    std::vector<std::string> completed;  // purchases answered Complete (or confirmed later)
    const std::vector<std::string>& pendingPurchases() const { return pending_; }

    void Initialize(const std::vector<std::string>& consumableIds, StoreListener listener) override;
    bool initialized() const override { return initialized_; }
    const StoreProduct* FindProduct(const std::string& id) const override;
    void Purchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override;

private:
    void Process(const std::string& productId);

    StoreListener listener_;
    bool initialized_ = false;
    std::vector<StoreProduct> catalogue_;
    std::vector<std::string> pending_;  // delivered, not completed: delivered again at initialise
};

}  // namespace lb
