/*
 * Loads and shows adverts from two networks and turns their callbacks into game events and
 * rewards. Init, due shortly after Awake, copies the ids from the data manager, installs the
 * listeners and sends network A its first requests; from then on, closing one of A's interstitials
 * or videos requests the next. The reward a video is watched for is kept in eRewaredVideo from the
 * show call until the callback, which carries no reward of its own. Interstitials alternate
 * between the networks through foo, while rewarded videos try network B first.
 */
#include "services/TheAdsManager.h"

#include "core/TheEventManager.h"
#include "framework/TheUiManager.h"
#include "platform/Log.h"
#include "platform/PlatformServices.h"
#include "platform/SingleInstance.h"
#include "progress/TheDataManager.h"

namespace lb {

void TheAdsManager::Awake() {
    if (!KeepFirstInstanceForRun(Instance, this)) return;
    kept_ = true;
    // Init is scheduled for the kept manager alone; a duplicate has already returned above.
    Invoke(&TheAdsManager::Init, kInitDelay);
}

void TheAdsManager::OnEnable() {
    if (kept_) Instance = this;
}

void TheAdsManager::OnDisable() {
    if (Instance == this) Instance = nullptr;
}

void TheAdsManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    // Before Init there are no listeners to remove. A duplicate does not schedule Init, so its
    // destruction leaves the kept manager's listeners in place.
    if (!bIsInit) return;
    // The networks stay; their callbacks must not reach a manager that is gone.
    if (AdNetwork* a = NetA()) a->SetListener({});
    if (AdNetwork* b = NetB()) b->SetListener({});
}

AdNetwork* TheAdsManager::NetA() const { return PlatformServices::adNetwork(AdNetworkSlot::A); }
AdNetwork* TheAdsManager::NetB() const { return PlatformServices::adNetwork(AdNetworkSlot::B); }

AdRequest TheAdsManager::NewRequest() const {
    AdRequest request;
    if (bTestAdsNetA) request.testDevice = strTestDeviceNetA;
    return request;
}

// ---- start-up ----------------------------------------------------------------------------------

void TheAdsManager::Init() {
    if (bIsInit) return;
    bIsInit = true;
    // Without a data manager or its game info, the id fields keep whatever values they already
    // had.
    const InfoGame* info = TheDataManager::Instance ? TheDataManager::Instance->GAME_INFO() : nullptr;
    if (bShowNetAAds) {
        if (info) {
            strNetAAppID = info->strNetA_IdPublisher;
            strNetABannerID = info->strNetA_Id_Banner;
            strNetAInterstitialID = info->strNetA_Id_Interstitial;
            strNetARewardedVideoID = info->strNetA_Id_VideoReward;
        }
        Log::Debug("Banner ID: " + strNetABannerID);
        Log::Debug("Interstitial ID: " + strNetAInterstitialID);
        Log::Debug("Rewarded video ID: " + strNetARewardedVideoID);
        if (AdNetwork* a = NetA()) {
            a->Initialize(strNetAAppID);
            a->SetListener(ListenerA());
        } else {
            Log::Debug("ADS: network A is not installed");
        }
        // The three requests look network A up themselves and return when it is absent, so they
        // may follow the "not installed" branch too.
        RequestBanner();
        RequestInterstitial();
        RequestRewardedVideo();
    }
    if (bShowNetBAds) {
        if (info) strNetBID = info->strNetB_Id;
        if (AdNetwork* b = NetB()) {
            // Installed before Initialize, so a callback raised during that call already finds its
            // handler.
            b->SetListener(ListenerB());
            b->Initialize(strNetBID);
        } else {
            Log::Debug("ADS: network B is not installed");
        }
    }
}

// Network A reports every format through one listener; each format goes to its own handlers.
AdListener TheAdsManager::ListenerA() {
    // The lambdas hold a plain `this`; OnDestroy has to replace this listener with an empty one
    // before the manager is gone.
    AdListener l;
    l.onOpened = [this](AdFormat f) {
        // A banner matches neither test, so its opening posts no event; the closing handler below
        // drops it the same way.
        if (f == AdFormat::Interstitial) HandleOnAdOpening();
        if (f == AdFormat::RewardedVideo) HandleRewardBasedVideoOpening();
    };
    l.onClosed = [this](AdFormat f) {
        if (f == AdFormat::Interstitial) HandleOnAdClosed();
        if (f == AdFormat::RewardedVideo) HandleRewardBasedVideoClosed();
    };
    l.onRewarded = [this](AdFormat f) {
        if (f == AdFormat::RewardedVideo) HandleRewardBasedVideoRewarded();
    };
    // A failed load is logged without an immediate retry, which could repeat endlessly while
    // offline. A later ShowFullAds or WatchRewardedVideo can ask again.
    l.onFailedToLoad = [](AdFormat f, const std::string& reason) {
        Log::Debug(std::string("ADS: network A could not load ") +
                   (f == AdFormat::Banner ? "the banner" : f == AdFormat::Interstitial ? "an interstitial" : "a video") +
                   ": " + reason);
    };
    // Nothing was opened, so nothing is to restore; the video is asked for again.
    l.onFailedToShow = [this](AdFormat f, const std::string& reason) {
        Log::Debug("ADS: network A could not show: " + reason);
        if (f == AdFormat::RewardedVideo) RequestRewardedVideo();
    };
    return l;
}

// Network B's plain placement reports nothing to the game; its rewarded placement ends in one
// result.
AdListener TheAdsManager::ListenerB() {
    // The three possible ends of a rewarded placement all lead to HandleShowResult, which posts
    // the closing event for each of them.
    AdListener l;
    l.onRewarded = [this](AdFormat f) {
        if (f == AdFormat::RewardedVideo) HandleShowResult(ShowResult::Finished);
    };
    l.onSkipped = [this](AdFormat f) {
        if (f == AdFormat::RewardedVideo) HandleShowResult(ShowResult::Skipped);
    };
    l.onFailedToShow = [this](AdFormat f, const std::string&) {
        if (f == AdFormat::RewardedVideo) HandleShowResult(ShowResult::Failed);
    };
    return l;
}

void TheAdsManager::RequestBanner() {
    AdNetwork* a = NetA();
    if (!a) return;
    m_BannerView = a;
    a->LoadBanner(strNetABannerID, NewRequest());
    // Keeps the new banner hidden until a screen calls ShowBanner, and resets isShowingBannger,
    // which would otherwise make that call return early.
    HideBanner();
}

void TheAdsManager::RequestInterstitial() {
    AdNetwork* a = NetA();
    // Without network A its ids are empty: there is nothing to ask for.
    if (!a || !bShowNetAAds) return;
    // Doubles as the mark that an interstitial was requested: isReadyInterstitial_NetA answers
    // false while it is null.
    m_InterstitialAd = a;
    a->LoadInterstitial(strNetAInterstitialID, NewRequest());
}

void TheAdsManager::RequestRewardedVideo() {
    if (!bShowNetAAds) return;
    AdNetwork* a = NetA();
    if (!a) return;
    m_RewardedVideoNetA = a;
    a->LoadRewardedVideo(strNetARewardedVideoID, NewRequest());
}

// ---- readiness ---------------------------------------------------------------------------------

bool TheAdsManager::isReadyInterstitial_NetA() const {
    return bShowNetAAds && m_InterstitialAd && m_InterstitialAd->IsInterstitialReady();
}

bool TheAdsManager::isReadyRewardedVideo_NetA() const {
    return bShowNetAAds && m_RewardedVideoNetA && m_RewardedVideoNetA->IsRewardedVideoReady();
}

bool TheAdsManager::isReady_NetB() const {
    AdNetwork* b = NetB();
    const bool ready = b && b->initialized() && b->IsInterstitialReady();
    Log::Debug(std::string("NetB ready: ") + (ready ? "true" : "false"));
    return ready;
}

bool TheAdsManager::isReadyRewardedVideo_NetB() const {
    AdNetwork* b = NetB();
    // The null test must come before the two calls on b; with the switch off, the network is not
    // asked at all.
    const bool ready = bShowNetBAds && b && b->initialized() && b->IsRewardedVideoReady();
    Log::Debug(std::string("NetB video ready: ") + (ready ? "true" : "false"));
    return ready;
}

// Each network is asked about its video: one ready only with a plain advert must not take the
// request from a network that has a video.
bool TheAdsManager::isReadyRewardedVideoAd() {
    if (isReadyRewardedVideo_NetB()) return true;
    return isReadyRewardedVideo_NetA();
}

// ---- interstitials -----------------------------------------------------------------------------

void TheAdsManager::ShowFullAds() {
    // foo flips on each call, whatever was shown. With both networks ready, successive calls show
    // A, B, A, B; if the preferred one is not ready, the other is tried.
    if (foo) {
        foo = false;
        if (isReadyInterstitial_NetA()) {
            ShowInterstitial();
        } else {
            // This load serves a later call; for now network B may fill the gap.
            RequestInterstitial();
            if (isReady_NetB()) ShowNetBAds();
        }
    } else {
        foo = true;
        if (isReady_NetB()) {
            ShowNetBAds();
        } else if (isReadyInterstitial_NetA()) {
            ShowInterstitial();
        } else {
            RequestInterstitial();
        }
    }
}

void TheAdsManager::ShowFullAdsOneTimeInGame() {
    if (bShowOneTime) return;
    // Used up by the attempt, not by a shown advert: later calls return even if neither network
    // had anything ready.
    bShowOneTime = true;
    ShowFullAds();
}

void TheAdsManager::ShowInterstitial() {
    // Asked again here because ieShowInterstitial arrives after a delay, when the earlier answer
    // may be out of date. The test also ensures that m_InterstitialAd is not null.
    if (isReadyInterstitial_NetA()) m_InterstitialAd->ShowInterstitial();
}

void TheAdsManager::ShowInterstitiall(float _timeDelay) { StartRoutine(ieShowInterstitial(_timeDelay)); }

Routine TheAdsManager::ieShowInterstitial(float _timeDelay) {
    co_await WaitRealSeconds(_timeDelay);
    ShowInterstitial();
}

void TheAdsManager::ShowNetBAds() {
    if (!bShowNetBAds) return;
    if (AdNetwork* b = NetB()) b->ShowInterstitial();
}

// ---- banner ------------------------------------------------------------------------------------

void TheAdsManager::ShowBanner() {
    // The flag makes repeated calls harmless, and m_BannerView stays null until RequestBanner has
    // found network A.
    if (!bShowNetAAds || isShowingBannger || !m_BannerView) return;
    m_BannerView->ShowBanner();
    isShowingBannger = true;
}

void TheAdsManager::HideBanner() {
    if (m_BannerView) m_BannerView->HideBanner();
    isShowingBannger = false;
}

// ---- rewarded videos ---------------------------------------------------------------------------

void TheAdsManager::WatchRewardedVideo(REWARED_VIDEO eRewared) {
    if (isReadyRewardedVideo_NetB()) {
        ShowRewardedVideo_NetB(eRewared);
    } else if (isReadyRewardedVideo_NetA()) {
        ShowRewardedVideo_NetA(eRewared);
    } else {
        // Nothing is shown on this path and the wanted reward is not remembered; the player has to
        // ask again once a video has loaded.
        RequestRewardedVideo();
    }
}

void TheAdsManager::ShowRewardedVideo_NetA(REWARED_VIDEO eRewared) {
    // Stored before the show call, because the reward callback reports just the advert format and
    // reads the wanted reward from here.
    eRewaredVideo = eRewared;
    if (m_RewardedVideoNetA) m_RewardedVideoNetA->ShowRewardedVideo();
}

void TheAdsManager::ShowRewardedVideo_NetB(REWARED_VIDEO eRewared) {
    if (!bShowNetBAds) return;
    AdNetwork* b = NetB();
    if (!b) return;
    eRewaredVideo = eRewared;
    // Posted by hand, since ListenerB has no opening callback. HandleShowResult posts the matching
    // closing event, also when the show fails.
    TheEventManager::PostEvent_OnAdsOpening();
    // A placement that cannot even start ends as a failed show, so the audio comes back.
    if (!b->ShowRewardedVideo()) HandleShowResult(ShowResult::Failed);
}

void TheAdsManager::HandleShowResult(ShowResult result) {
    switch (result) {
        case ShowResult::Failed: Log::Debug("Video failed to show"); break;
        case ShowResult::Skipped: Log::Debug("Video was skipped - Do NOT reward the player"); break;
        // The reward is passed by value, so a video started during the routine's delay cannot
        // change what this one grants.
        case ShowResult::Finished: StartRoutine(ieRewardedSuccess(eRewaredVideo)); break;
    }
    TheEventManager::PostEvent_OnAdsClosed();
}

void TheAdsManager::HandleOnAdOpening() { TheEventManager::PostEvent_OnAdsOpening(); }

void TheAdsManager::HandleOnAdClosed() {
    // Asks for the next interstitial now, so that it can load while the game goes on.
    RequestInterstitial();
    TheEventManager::PostEvent_OnAdsClosed();
}

void TheAdsManager::HandleRewardBasedVideoOpening() { TheEventManager::PostEvent_OnAdsOpening(); }

// The reward hangs on this callback alone: a video closed without it goes through
// HandleRewardBasedVideoClosed and grants nothing.
void TheAdsManager::HandleRewardBasedVideoRewarded() { StartRoutine(ieRewardedSuccess(eRewaredVideo)); }

void TheAdsManager::HandleRewardBasedVideoClosed() {
    RequestRewardedVideo();
    TheEventManager::PostEvent_OnAdsClosed();
}

// Maps the watched video to a reward and fills the popup with it. For gift_2 the popup opens,
// ads_gift_pack_2 is looked up and its data goes to setRewardOfPopup; x2Gem has no RewardData and
// uses its own callback instead.
Routine TheAdsManager::ieRewardedSuccess(REWARED_VIDEO eRewared) {
    co_await WaitRealSeconds(kRewardDelay);
    if (TheUiManager::Instance) TheUiManager::Instance->ShowPopup(POP_UP::reward);
    REWARD reward;
    switch (eRewared) {
        case REWARED_VIDEO::free_gem: reward = REWARD::ads_free_gem; break;
        case REWARED_VIDEO::gift_1: reward = REWARD::ads_gift_pack_1; break;
        case REWARED_VIDEO::gift_2: reward = REWARD::ads_gift_pack_2; break;
        case REWARED_VIDEO::gift_3: reward = REWARD::ads_gift_pack_3; break;
        case REWARED_VIDEO::gift_4: reward = REWARD::ads_gift_pack_4; break;
        case REWARED_VIDEO::x2Gem:
            if (getX2GemOfPopup) getX2GemOfPopup();
            co_return;
        // `reward` has no value on this path, so the routine must end before GetReward reads it.
        default: co_return;
    }
    // data may be null when there is no data manager, and it is passed on as it is; the installed
    // callback has to cope with that.
    RewardData* data = TheDataManager::Instance ? TheDataManager::Instance->GetReward(reward) : nullptr;
    if (setRewardOfPopup) setRewardOfPopup(data);
}

}  // namespace lb
