/*
 * Simulates a shop whose answers are worked out when the queued work runs, so script fields set
 * after a call but before delivery still count. Initialize builds the catalogue, and successful
 * purchases and unasked deliveries go through Process, which files each as completed or pending.
 * Pending ones wait for ConfirmPendingPurchase or the next successful Initialize.
 */
#include "platform/headless/ScriptedStore.h"

#include <algorithm>

#include "platform/MainThreadQueue.h"
#include "platform/PlatformServices.h"

namespace lb {

ScriptedStore::~ScriptedStore() {
    MainThreadQueue::Get().Cancel(this);
    if (PlatformServices::store() == this) PlatformServices::SetStore(nullptr);
}

void ScriptedStore::Initialize(const std::vector<std::string>& consumableIds, StoreListener listener) {
    std::string call = "Initialize ";
    for (size_t i = 0; i < consumableIds.size(); ++i) call += (i ? "," : "") + consumableIds[i];
    calls.push_back(std::move(call));
    listener_ = std::move(listener);
    MainThreadQueue::Get().Post(this, [this, ids = consumableIds] {
        // A failed initialize returns before touching the catalogue or pending_, so nothing
        // waiting is lost.
        if (initFailure) {
            if (listener_.onInitializeFailed) listener_.onInitializeFailed(*initFailure);
            return;
        }
        catalogue_.clear();
        for (const std::string& id : ids)
            if (!unknownProducts.count(id)) catalogue_.push_back({id, !unavailableProducts.count(id), {}});
        // Set before the callback, so the listener can already look up products there.
        initialized_ = true;
        if (listener_.onInitialized) listener_.onInitialized();
        // What was left unfinished comes again.
        std::vector<std::string> again;
        // Process may append to pending_, so the loop runs over a separate list and offers each
        // item once. With a and b waiting, answering Pending for a and Complete for b leaves only
        // a.
        again.swap(pending_);
        for (const std::string& id : again) Process(id);
    });
}

// The pointer is good only until the next successful Initialize rebuilds the catalogue.
const StoreProduct* ScriptedStore::FindProduct(const std::string& id) const {
    for (const StoreProduct& p : catalogue_)
        if (p.id == id) return &p;
    return nullptr;
}

void ScriptedStore::Purchase(const std::string& productId) {
    calls.push_back("Purchase " + productId);
    MainThreadQueue::Get().Post(this, [this, productId] {
        std::optional<PurchaseFailure> failure;
        const StoreProduct* product = FindProduct(productId);
        // Not being initialized outranks an unavailable product, and both outrank the scripted
        // purchaseFailure.
        if (!initialized_)
            failure = PurchaseFailure::PurchasingUnavailable;
        else if (!product || !product->availableToPurchase)
            failure = PurchaseFailure::ProductUnavailable;
        else
            failure = purchaseFailure;
        if (failure) {
            if (listener_.onPurchaseFailed) listener_.onPurchaseFailed(productId, *failure);
            return;
        }
        Process(productId);
    });
}

void ScriptedStore::DeliverPurchase(const std::string& productId) {
    if (!initialized_) {
        pending_.push_back(productId);
        return;
    }
    MainThreadQueue::Get().Post(this, [this, productId] { Process(productId); });
}

void ScriptedStore::Process(const std::string& productId) {
    // With no onPurchase handler the purchase stays pending.
    const PurchaseProcessing answer = listener_.onPurchase ? listener_.onPurchase(productId) : PurchaseProcessing::Pending;
    if (answer == PurchaseProcessing::Complete)
        completed.push_back(productId);
    else
        pending_.push_back(productId);
}

void ScriptedStore::ConfirmPendingPurchase(const std::string& productId) {
    // Removes one match only, so a product pending twice needs two confirmations; an id that is
    // not pending is ignored.
    auto it = std::find(pending_.begin(), pending_.end(), productId);
    if (it == pending_.end()) return;
    pending_.erase(it);
    completed.push_back(productId);
}

}  // namespace lb
