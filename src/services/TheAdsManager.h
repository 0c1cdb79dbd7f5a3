#pragma once
// The game's one gateway to its two advert networks (found in PlatformServices): interstitials
// between screens, taking whichever network has one ready with an alternating preference, and
// rewarded videos on the player's request, whose success opens the reward popup. While an advert
// covers the screen it posts OnAdsOpening, afterwards OnAdsClosed (the audio listens).
#include <functional>
#include <string>

#include "core/EnumInfo.h"
#include "platform/AdNetwork.h"
#include "platform/Component.h"

namespace lb {

class RewardData;

// What a finished rewarded video grants.
LB_ENUM(REWARED_VIDEO, Null, free_gem, gift_1, gift_2, gift_3, gift_4, x2Gem);

// How network B reports the end of a rewarded placement.
enum class ShowResult { Finished, Skipped, Failed };

class TheAdsManager : public Component {
public:
    static inline TheAdsManager* Instance = nullptr;

    static constexpr float kInitDelay = 0.1f;      // game seconds from start to Init
    static constexpr float kRewardDelay = 0.5f;    // real seconds from a finished video to the popup
    static constexpr const char* kRewardedPlacement = "rewardedVideo";

    // The reward popup sits above this layer; content installs these (VictoryReward's SetReward
    // and GetX2Gem). Unset, the popup is still shown but not filled.
    static inline std::function<void(RewardData*)> setRewardOfPopup;
    static inline std::function<void()> getX2GemOfPopup;

    // ---- set in the scene ----------------------------------------------------------------------
    bool bShowNetAAds = true;
    bool bShowNetBAds = true;
    bool bTestAdsNetA = false;         // every network A request names the test device
    std::string strTestDeviceNetA;

    // ---- state ---------------------------------------------------------------------------------
    std::string strNetAAppID;
    std::string strNetABannerID, strNetAInterstitialID, strNetARewardedVideoID;
    std::string strNetBID;
    // Network A once each format was requested from it (the network holds the advert itself).
    AdNetwork* m_BannerView = nullptr;
    AdNetwork* m_InterstitialAd = nullptr;
    AdNetwork* m_RewardedVideoNetA = nullptr;
    bool bIsInit = false;
    bool isShowingBannger = false;
    REWARED_VIDEO eRewaredVideo = REWARED_VIDEO::Null;
    bool foo = true;                   // the next ShowFullAds prefers network A
    bool bShowOneTime = false;         // the once-per-run interstitial was asked for

    // ---- used by the screens -------------------------------------------------------------------
    void ShowFullAds();
    void ShowFullAdsOneTimeInGame();
    bool isReadyRewardedVideoAd();
    void WatchRewardedVideo(REWARED_VIDEO eRewared);
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    // ShowInterstitial after `_timeDelay` seconds of real time.
    void ShowInterstitiall(float _timeDelay);

    // ---- internal, public for the networks' callbacks and tests ----------------------------------
    void Init();
    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardedVideo();
    bool isReadyInterstitial_NetA() const;
    bool isReadyRewardedVideo_NetA() const;
    void ShowRewardedVideo_NetA(REWARED_VIDEO eRewared);
    // Network B holds a plain full-screen advert (its interstitial placement).
    bool isReady_NetB() const;
    // Network B is in use and holds a rewarded video.
    bool isReadyRewardedVideo_NetB() const;
    void ShowNetBAds();
    void ShowRewardedVideo_NetB(REWARED_VIDEO eRewared);

    void HandleOnAdOpening();
    void HandleOnAdClosed();
    void HandleRewardBasedVideoOpening();
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();
    void HandleShowResult(ShowResult result);

protected:
    // When created: the first one becomes Instance and survives scene loads, and Init is due
    // 0.1 s later; a later one destroys its own object.
    void Awake() override;
    void OnEnable() override;
    // When disabled: no longer the Instance.
    void OnDisable() override;
    void OnDestroy() override;

private:
    AdNetwork* NetA() const;
    AdNetwork* NetB() const;
    AdRequest NewRequest() const;
    AdListener ListenerA();
    AdListener ListenerB();
    Routine ieRewardedSuccess(REWARED_VIDEO eRewared);
    Routine ieShowInterstitial(float _timeDelay);

    bool kept_ = false;  // this is the instance, not a duplicate on its way out
};

}  // namespace lb
