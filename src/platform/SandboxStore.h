#pragma once
// The desktop's store: a sandbox that sells the catalogue it was given without taking money.
// Each purchase is put to the player in a dialog (installed by the content layer) naming the
// product and its price; confirming delivers the purchase, cancelling fails it as the player's
// cancel. Purchases answered "pending" are kept in a small file and delivered again at the next
// start, as a real store does.
//
// Set by the settings store, key "SandboxStore" (comma-separated words), to exercise the
// failure paths by hand:
//   initfail      initialising fails (purchasing unavailable)
//   noproducts    initialising fails (no products available)
//   declined      every confirmed purchase fails as a declined payment
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/StoreService.h"

namespace lb {

// What the sandbox knows of a product it may sell.
struct SandboxProduct {
    std::string id;
    std::string title;  // "Pouch of Gems"
    std::string price;  // "$4.99"
    std::string icon;   // sprite name for the dialog ("icons/pack_2"); may be empty
    std::string detail; // a second line ("+550 gems"); may be empty
};

struct SandboxStoreConfig {
    std::optional<StoreInitFailure> initFailure;
    std::optional<PurchaseFailure> purchaseFailure;
    static SandboxStoreConfig FromSettings(const std::string& key);
};

class SandboxStore : public StoreService {
public:
    // Asks the player; `answer(true)` buys, `answer(false)` cancels. Called at most once at a time.
    using Dialog = std::function<void(const SandboxProduct& product, std::function<void(bool confirmed)> answer)>;

    // `pendingFile`: where undelivered purchases are kept between runs (empty: not kept).
    SandboxStore(std::vector<SandboxProduct> catalogue, SandboxStoreConfig config, std::string pendingFile);
    SandboxStore(const SandboxStore&) = delete;
    SandboxStore& operator=(const SandboxStore&) = delete;
    // Drops its undelivered callbacks and leaves PlatformServices.
    ~SandboxStore() override;

    void SetDialog(Dialog d) { dialog_ = std::move(d); }
    SandboxStoreConfig& config() { return config_; }
    bool asking() const { return asking_; }
    const std::vector<std::string>& pendingPurchases() const { return pending_; }

    void Initialize(const std::vector<std::string>& consumableIds, StoreListener listener) override;
    bool initialized() const override { return initialized_; }
    const StoreProduct* FindProduct(const std::string& id) const override;
    void Purchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override;

private:
    const SandboxProduct* Known(const std::string& id) const;
    void Answer(const std::string& productId, bool confirmed);
    void Process(const std::string& productId);
    void LoadPending();
    void SavePending() const;

    std::vector<SandboxProduct> known_;
    SandboxStoreConfig config_;
    std::string pendingFile_;
    Dialog dialog_;
    StoreListener listener_;
    bool initialized_ = false;
    bool asking_ = false;  // a dialog is open
    std::vector<StoreProduct> catalogue_;
    std::vector<std::string> pending_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace lb
