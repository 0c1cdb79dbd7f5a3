#pragma once
// The platform's store, selling consumable products. Callbacks come through the listener on the
// main thread, in a later frame than the call that caused them.
#include <functional>
#include <string>
#include <vector>

namespace lb {

enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure {
    PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid, UserCancelled,
    PaymentDeclined, DuplicateTransaction, Unknown
};
// The member name, for log lines.
const char* ToString(StoreInitFailure reason);
const char* ToString(PurchaseFailure reason);

struct StoreProduct {
    std::string id;
    bool availableToPurchase = true;
    std::string price;  // localised text, e.g. "$0.99"; may be empty
};

// The answer to a confirmed purchase. Complete: the store forgets it. Pending: the store delivers it
// again (at the next initialise) until it is completed.
enum class PurchaseProcessing { Complete, Pending };

struct StoreListener {
    std::function<void()> onInitialized;
    std::function<void(StoreInitFailure)> onInitializeFailed;
    std::function<PurchaseProcessing(const std::string& productId)> onPurchase;
    std::function<void(const std::string& productId, PurchaseFailure)> onPurchaseFailed;
};

class StoreService {
public:
    virtual ~StoreService() = default;

    // Exactly one of onInitialized or onInitializeFailed follows.
    virtual void Initialize(const std::vector<std::string>& consumableIds, StoreListener listener) = 0;
    virtual bool initialized() const = 0;
    // A product of the initialised catalogue, or nullptr.
    virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
    // Ends in exactly one onPurchase or onPurchaseFailed.
    virtual void Purchase(const std::string& productId) = 0;
    // Completes a purchase answered with Pending earlier.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;

    // Restoring transactions: only the platform's own store offers it.
    virtual bool canRestore() const { return false; }
    virtual void RestorePurchases(std::function<void(bool ok)> done) { if (done) done(false); }
};

}  // namespace lb
