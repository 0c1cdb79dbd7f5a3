#pragma once
// Where the screens reach systems that come later or sit above them: the tutorial, the advert
// controller and the purchase controller. Each hook is installed by the system when it exists;
// an unset hook means "no such system", and the callers then skip the step as the game does
// without it (every press allowed, no video ready, packs credited at once).
#include <functional>
#include <string>

#include "core/TheEnumManager.h"

namespace lb {

class ServiceHooks {
public:
    // IsCheckRightInput of the tutorial system.
    static inline std::function<bool()> isCheckRightInput;
    // Whether the tutorial of that name ("weapon" ...) is still to be completed.
    static inline std::function<bool(const std::string& _tutorial)> isTutorialPending;
    // isReadyRewardedVideoAd of the advert controller.
    static inline std::function<bool()> isReadyRewardedVideoAd;
    // WatchRewardedVideo of the advert controller, by the video's member name ("free_gem",
    // "gift_1" ... "gift_4").
    static inline std::function<void(const std::string& _video)> watchRewardedVideo;
    // BuyProduct of the purchase controller.
    static inline std::function<void(KIND_OF_IAP _pack)> buyProduct;

    // The tutorial gate of a press: false only while a tutorial system refuses it.
    static bool TutorialAllows() { return !isCheckRightInput || isCheckRightInput(); }
    static bool TutorialPending(const std::string& _tutorial) {
        return isTutorialPending && isTutorialPending(_tutorial);
    }
    static bool HasAdvertController() { return static_cast<bool>(watchRewardedVideo); }
    static bool RewardedVideoReady() {
        return HasAdvertController() && isReadyRewardedVideoAd && isReadyRewardedVideoAd();
    }
    static bool HasPurchaseController() { return static_cast<bool>(buyProduct); }

    // Forgets every hook (tests).
    static void Clear() {
        isCheckRightInput = nullptr;
        isTutorialPending = nullptr;
        isReadyRewardedVideoAd = nullptr;
        watchRewardedVideo = nullptr;
        buyProduct = nullptr;
    }

    ServiceHooks() = delete;
};

}  // namespace lb
