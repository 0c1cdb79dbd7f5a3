#include "screens/ServiceHooks.h"

#include <optional>

#include "services/InAppPurchaseManager.h"
#include "services/TheAdsManager.h"

namespace lb {

namespace {

// Whether `hook` was replaced by a stand-in (not empty and not the forwarding function).
template <class... Args>
bool Replaced(const std::function<void(Args...)>& hook, void (*forward)(Args...)) {
    if (!hook) return false;
    // target() answers null when the function holds another type, such as a lambda, and that
    // already counts as replaced. A plain function pointer is compared by address.
    auto* const* target = hook.template target<void (*)(Args...)>();
    return !target || *target != forward;
}

}  // namespace

void ServiceHooks::ForwardWatchRewardedVideo(const std::string& _video) {
    if (!TheAdsManager::Instance) return;
    // A name that matches no REWARED_VIDEO member parses to nothing and the request is dropped.
    if (const std::optional<REWARED_VIDEO> video = EnumParse<REWARED_VIDEO>(_video))
        TheAdsManager::Instance->WatchRewardedVideo(*video);
}

void ServiceHooks::ForwardBuyProduct(KIND_OF_IAP _pack) {
    if (InAppPurchaseManager::Instance) InAppPurchaseManager::Instance->BuyProduct(_pack);
}

bool ServiceHooks::HasAdvertController() {
    return Replaced<const std::string&>(watchRewardedVideo, &ForwardWatchRewardedVideo) ||
           TheAdsManager::Instance != nullptr;
}

bool ServiceHooks::RewardedVideoReady() {
    if (!HasAdvertController()) return false;
    // The readiness hook is asked only after the controller check above, so setting it alone, with
    // no manager and the default watch hook, still answers false.
    if (isReadyRewardedVideoAd) return isReadyRewardedVideoAd();
    return TheAdsManager::Instance && TheAdsManager::Instance->isReadyRewardedVideoAd();
}

void ServiceHooks::WatchRewardedVideo(const std::string& _video) {
    if (watchRewardedVideo) watchRewardedVideo(_video);
}

bool ServiceHooks::HasPurchaseController() {
    return Replaced<KIND_OF_IAP>(buyProduct, &ForwardBuyProduct) || InAppPurchaseManager::Instance != nullptr;
}

void ServiceHooks::BuyProduct(KIND_OF_IAP _pack) {
    if (buyProduct) buyProduct(_pack);
}

}  // namespace lb
