/*
 * Runs a pretend shop inside the process and reports to its listener from tasks on the main-thread
 * queue. Initialising builds the list of sellable products, then redelivers ids left over from the
 * pending file. A purchase goes from the dialog to Answer and on to Process, and its id stays in
 * pending_ when the listener does not finish it. ConfirmPendingPurchase takes such an id out
 * again, and SavePending brings the file in line with the list.
 */
#include "platform/SandboxStore.h"

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/PlatformServices.h"
#include "platform/Settings.h"

namespace lb {

namespace {
// A list of purchases still to deliver is a few lines.
constexpr size_t kMaxFileBytes = size_t{1} << 20;
}  // namespace

// Each word sets one field, so a later word overrides an earlier one on the same field:
// "initfail,noproducts" ends as NoProductsAvailable, while "declined" combines with either.
// Unknown words are logged and skipped.
SandboxStoreConfig SandboxStoreConfig::FromSettings(const std::string& key) {
    SandboxStoreConfig c;
    std::stringstream words(Settings::GetString(key));
    std::string word;
    while (std::getline(words, word, ',')) {
        // Spaces go wherever they stand, so " declined , " yields "declined" and an empty piece,
        // which is skipped.
        word.erase(std::remove(word.begin(), word.end(), ' '), word.end());
        if (word.empty()) continue;
        if (word == "initfail") c.initFailure = StoreInitFailure::PurchasingUnavailable;
        else if (word == "noproducts") c.initFailure = StoreInitFailure::NoProductsAvailable;
        else if (word == "declined") c.purchaseFailure = PurchaseFailure::PaymentDeclined;
        else Log::Debug("SANDBOX STORE: unknown word '" + word + "' in " + key);
    }
    return c;
}

SandboxStore::SandboxStore(std::vector<SandboxProduct> catalogue, SandboxStoreConfig config, std::string pendingFile)
    : known_(std::move(catalogue)), config_(config), pendingFile_(std::move(pendingFile)) {
    // The ids are only read here; the listener gets them once Initialize has succeeded.
    LoadPending();
}

// A dialog may outlive the store and still answer: the shared flag turns that answer away before
// it touches any member. The queued tasks capture `this`, so they are cancelled as well.
SandboxStore::~SandboxStore() {
    *alive_ = false;
    MainThreadQueue::Get().Cancel(this);
    // Another store may have been registered meanwhile, and that one must stay.
    if (PlatformServices::store() == this) PlatformServices::SetStore(nullptr);
}

const SandboxProduct* SandboxStore::Known(const std::string& id) const {
    for (const SandboxProduct& p : known_)
        if (p.id == id) return &p;
    return nullptr;
}

void SandboxStore::Initialize(const std::vector<std::string>& consumableIds, StoreListener listener) {
    listener_ = std::move(listener);
    MainThreadQueue::Get().Post(this, [this, ids = consumableIds] {
        // Read when the task runs, so a change made through config() before then still counts.
        if (config_.initFailure) {
            if (listener_.onInitializeFailed) listener_.onInitializeFailed(*config_.initFailure);
            return;
        }
        // Rebuilt from scratch, so a second Initialize replaces the list. Ids missing from known_
        // are left out without a message.
        catalogue_.clear();
        for (const std::string& id : ids)
            if (const SandboxProduct* p = Known(id)) catalogue_.push_back({id, true, p->price});
        if (catalogue_.empty()) {
            if (listener_.onInitializeFailed) listener_.onInitializeFailed(StoreInitFailure::NoProductsAvailable);
            return;
        }
        initialized_ = true;
        if (listener_.onInitialized) listener_.onInitialized();
        // What an earlier run left unfinished comes again.
        std::vector<std::string> again;
        // Process appends to pending_, so the loop walks a separate list. With [a, b] left over, a
        // finished and b answered Pending, pending_ ends as [b].
        again.swap(pending_);
        for (const std::string& id : again) Process(id);
        SavePending();
    });
}

// The pointer leads into catalogue_ and is good only until Initialize's task rebuilds it.
const StoreProduct* SandboxStore::FindProduct(const std::string& id) const {
    for (const StoreProduct& p : catalogue_)
        if (p.id == id) return &p;
    return nullptr;
}

void SandboxStore::Purchase(const std::string& productId) {
    const StoreProduct* product = FindProduct(productId);
    std::optional<PurchaseFailure> failure;
    if (!initialized_)
        failure = PurchaseFailure::PurchasingUnavailable;
    else if (!product || !product->availableToPurchase)
        failure = PurchaseFailure::ProductUnavailable;
    else if (asking_ || !dialog_)
        failure = asking_ ? PurchaseFailure::ExistingPurchasePending : PurchaseFailure::PurchasingUnavailable;
    if (failure) {
        // The failure goes through the queue like the other results, so the listener is not called
        // from inside Purchase.
        MainThreadQueue::Get().Post(this, [this, productId, f = *failure] {
            if (listener_.onPurchaseFailed) listener_.onPurchaseFailed(productId, f);
        });
        return;
    }
    asking_ = true;
    // Not null: catalogue_ is filled only with ids that Known found, and known_ does not change
    // after construction.
    const SandboxProduct* known = Known(productId);
    // Shared by all copies of the callback, so a second answer from the same dialog is ignored.
    auto answered = std::make_shared<bool>(false);
    dialog_(*known, [this, productId, answered, alive = alive_](bool confirmed) {
        if (!*alive || *answered) return;
        *answered = true;
        MainThreadQueue::Get().Post(this, [this, productId, confirmed] { Answer(productId, confirmed); });
    });
}

void SandboxStore::Answer(const std::string& productId, bool confirmed) {
    // Cleared before the listener is called, so it can start another purchase from its callback.
    asking_ = false;
    std::optional<PurchaseFailure> failure;
    // The player's cancel comes before the configured failure: "declined" affects confirmed
    // purchases only.
    if (!confirmed) failure = PurchaseFailure::UserCancelled;
    else if (config_.purchaseFailure) failure = config_.purchaseFailure;
    if (failure) {
        Log::Debug("SANDBOX STORE: purchase of " + productId + " failed");
        if (listener_.onPurchaseFailed) listener_.onPurchaseFailed(productId, *failure);
        return;
    }
    Log::Debug("SANDBOX STORE: purchase of " + productId + " confirmed (no money taken)");
    Process(productId);
    SavePending();
}

// Without an onPurchase callback the purchase counts as Pending, so it is kept rather than lost.
void SandboxStore::Process(const std::string& productId) {
    const PurchaseProcessing answer =
        listener_.onPurchase ? listener_.onPurchase(productId) : PurchaseProcessing::Pending;
    if (answer == PurchaseProcessing::Pending) pending_.push_back(productId);
}

void SandboxStore::ConfirmPendingPurchase(const std::string& productId) {
    // Removes one entry only: a product pending twice needs two confirmations.
    auto it = std::find(pending_.begin(), pending_.end(), productId);
    if (it == pending_.end()) return;
    pending_.erase(it);
    SavePending();
}

void SandboxStore::LoadPending() {
    if (pendingFile_.empty() || !Files::Exists(pendingFile_)) return;
    const std::optional<std::string> text = Files::ReadAll(pendingFile_, kMaxFileBytes);
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object. A
    // failed read is parsed as empty text and so ends in the same message below.
    const nlohmann::json j = nlohmann::json::parse(text ? *text : std::string(), nullptr, false);
    if (!j.is_object() || !j.contains("pending") || !j["pending"].is_array()) {
        Log::Debug("SANDBOX STORE: unreadable " + pendingFile_ + ", ignored");
        return;
    }
    for (const auto& id : j["pending"])
        if (id.is_string()) pending_.push_back(id.get<std::string>());
}

void SandboxStore::SavePending() const {
    if (pendingFile_.empty()) return;
    // Nothing pending is stored as no file at all, which LoadPending accepts silently.
    if (pending_.empty()) {
        if (Files::Exists(pendingFile_)) Files::Delete(pendingFile_);
        return;
    }
    const nlohmann::json j = {{"pending", pending_}};
    if (!Files::WriteAll(pendingFile_, j.dump(2) + "\n"))
        Log::Debug("SANDBOX STORE: cannot write " + pendingFile_);
}

}  // namespace lb
