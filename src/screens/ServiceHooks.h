#pragma once
// Where the screens reach the tutorial, the advert controller and the purchase controller. The
// tutorial sits above the screens and installs its hooks; an unset tutorial hook means no
// tutorial system (every press allowed). For adverts and purchases an installed hook stands in
// for the controller (tests, tools); unset, the calls go to TheAdsManager and
// InAppPurchaseManager, and with no instance the callers skip the step as the game does without
// them (no video ready, packs credited at once).
#include <functional>
#include <string>

#include "core/TheEnumManager.h"

namespace lb {

class ServiceHooks {
public:
    // IsCheckRightInput of the tutorial system.
    static inline std::function<bool()> isCheckRightInput;
    // Whether the tutorial of that name ("weapon" ...) has begun and has steps still to show.
    static inline std::function<bool(const std::string& _tutorial)> isTutorialRunning;
    // isReadyRewardedVideoAd of the advert controller.
    static inline std::function<bool()> isReadyRewardedVideoAd;
    // WatchRewardedVideo of the advert controller, by the video's member name ("free_gem",
    // "gift_1" ... "gift_4"). Unless replaced it goes to TheAdsManager (nothing without one).
    static void ForwardWatchRewardedVideo(const std::string& _video);
    static inline std::function<void(const std::string& _video)> watchRewardedVideo = &ForwardWatchRewardedVideo;
    // BuyProduct of the purchase controller; unless replaced it goes to InAppPurchaseManager.
    static void ForwardBuyProduct(KIND_OF_IAP _pack);
    static inline std::function<void(KIND_OF_IAP _pack)> buyProduct = &ForwardBuyProduct;

    // The tutorial gate of a press: false only while a tutorial system refuses it.
    static bool TutorialAllows() { return !isCheckRightInput || isCheckRightInput(); }
    static bool TutorialRunning(const std::string& _tutorial) {
        return isTutorialRunning && isTutorialRunning(_tutorial);
    }
    static bool HasAdvertController();
    static bool RewardedVideoReady();
    // Starts a rewarded video by its member name; nothing without an advert controller.
    static void WatchRewardedVideo(const std::string& _video);
    static bool HasPurchaseController();
    // Asks the purchase controller for the pack; nothing without one.
    static void BuyProduct(KIND_OF_IAP _pack);

    // Forgets every hook (tests).
    static void Clear() {
        isCheckRightInput = nullptr;
        isTutorialRunning = nullptr;
        isReadyRewardedVideoAd = nullptr;
        watchRewardedVideo = &ForwardWatchRewardedVideo;
        buyProduct = &ForwardBuyProduct;
    }

    ServiceHooks() = delete;
};

}  // namespace lb
