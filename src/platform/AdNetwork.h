#pragma once
// An advert network: a banner, interstitials (full-screen adverts between screens) and rewarded
// videos. Both of the game's networks fit it: one that loads each format by unit id, and one that
// loads by itself once started and shows placements (its Load calls may do nothing).
//
// Callbacks come through the listener on the main thread, in a later frame than the call that
// caused them.
#include <functional>
#include <string>

namespace lb {

enum class AdFormat { Banner, Interstitial, RewardedVideo };

struct AdRequest {
    std::string testDevice;  // non-empty: ask for test adverts on this device
};

struct AdListener {
    std::function<void(AdFormat)> onLoaded;
    std::function<void(AdFormat, const std::string& reason)> onFailedToLoad;
    // A full-screen advert now covers the game / has been closed (once per shown advert).
    std::function<void(AdFormat)> onOpened;
    std::function<void(AdFormat)> onClosed;
    // A rewarded video was watched to its end: the player earned the reward. Before onClosed.
    std::function<void(AdFormat)> onRewarded;
    // A rewarded video was left early: no reward. Before onClosed.
    std::function<void(AdFormat)> onSkipped;
    // A show could not happen; nothing was opened and no onClosed follows.
    std::function<void(AdFormat, const std::string& reason)> onFailedToShow;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Starts the network with its application (or game) id; once, before any load.
    virtual void Initialize(const std::string& appId) = 0;
    virtual bool initialized() const = 0;
    // Replaces the listener as a whole; an empty member is simply not called.
    virtual void SetListener(AdListener listener) = 0;

    // ---- banner: standard size, bottom of the screen -----------------------------------------
    virtual void LoadBanner(const std::string& unitId, const AdRequest& request) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool bannerShown() const = 0;

    // ---- interstitial: each load prepares one advert, a show uses it up --------------------------
    virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request) = 0;
    virtual bool IsInterstitialReady() const = 0;
    // False (and nothing happens) when none is ready.
    virtual bool ShowInterstitial() = 0;

    // ---- rewarded video ---------------------------------------------------------------------
    virtual void LoadRewardedVideo(const std::string& unitId, const AdRequest& request) = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    virtual bool ShowRewardedVideo() = 0;
};

}  // namespace lb
