/*
 * Plays an advert network from flags: calls are noted at once, while their results are posted to
 * MainThreadQueue and reach the listener later. Load makes a format ready if it fills, and Show
 * uses that readiness up and posts the opening, the outcome and the closing. open_ spans the time
 * from the Show call to the closing callback and blocks a second full-screen advert. Initialize
 * has to come before a load for the load to succeed.
 */
#include "platform/headless/ScriptedAdNetwork.h"

#include "platform/MainThreadQueue.h"
#include "platform/PlatformServices.h"

namespace lb {

ScriptedAdNetwork::~ScriptedAdNetwork() {
    // The queued lambdas hold this, so they must be gone before the object is.
    MainThreadQueue::Get().Cancel(this);
    for (AdNetworkSlot slot : {AdNetworkSlot::A, AdNetworkSlot::B})
        if (PlatformServices::adNetwork(slot) == this) PlatformServices::SetAdNetwork(slot, nullptr);
}

void ScriptedAdNetwork::Initialize(const std::string& appId) {
    calls.push_back("Initialize " + appId);
    initialized_ = true;
}

void ScriptedAdNetwork::Load(AdFormat format, const char* what, const std::string& unitId, const AdRequest& request,
                             bool fill) {
    std::string call = std::string(what) + " " + unitId;
    if (!request.testDevice.empty()) call += " test=" + request.testDevice;
    calls.push_back(std::move(call));
    // The answer is fixed at the call: changing a fill flag or initializing afterwards does not
    // alter a load already queued.
    const bool ok = fill && initialized_;
    const std::string reason = initialized_ ? "no fill" : "not initialized";
    MainThreadQueue::Get().Post(this, [this, format, ok, reason] {
        if (ok) {
            if (format == AdFormat::Banner)
                bannerLoaded_ = true;
            else
                ready_[Index(format)] = true;
            if (listener_.onLoaded) listener_.onLoaded(format);
        } else if (listener_.onFailedToLoad) {
            listener_.onFailedToLoad(format, reason);
        }
    });
}

void ScriptedAdNetwork::LoadBanner(const std::string& unitId, const AdRequest& request) {
    Load(AdFormat::Banner, "LoadBanner", unitId, request, fillBanner);
}

void ScriptedAdNetwork::ShowBanner() {
    calls.push_back("ShowBanner");
    // Showing before the load has been delivered shows nothing, and the banner does not appear by
    // itself later; ShowBanner must be called again.
    bannerShown_ = bannerLoaded_;
}

void ScriptedAdNetwork::HideBanner() {
    calls.push_back("HideBanner");
    bannerShown_ = false;
}

void ScriptedAdNetwork::LoadInterstitial(const std::string& unitId, const AdRequest& request) {
    Load(AdFormat::Interstitial, "LoadInterstitial", unitId, request, fillInterstitial);
}

void ScriptedAdNetwork::LoadRewardedVideo(const std::string& unitId, const AdRequest& request) {
    Load(AdFormat::RewardedVideo, "LoadRewardedVideo", unitId, request, fillRewardedVideo);
}

bool ScriptedAdNetwork::ShowInterstitial() { return Show(AdFormat::Interstitial, "ShowInterstitial"); }
bool ScriptedAdNetwork::ShowRewardedVideo() { return Show(AdFormat::RewardedVideo, "ShowRewardedVideo"); }

bool ScriptedAdNetwork::Show(AdFormat format, const char* what) {
    calls.emplace_back(what);
    const int i = Index(format);
    if (!ready_[i] || open_) return false;
    // The advert is spent and counted even when the video then fails to show. That path never
    // opens, so autoReload does not refill it either.
    ready_[i] = false;
    ++shows_[i];
    MainThreadQueue& queue = MainThreadQueue::Get();
    const bool video = format == AdFormat::RewardedVideo;
    if (video && videoOutcome == VideoOutcome::Failed) {
        queue.Post(this, [this, format] {
            if (listener_.onFailedToShow) listener_.onFailedToShow(format, "could not show");
        });
        return true;
    }
    open_ = true;
    queue.Post(this, [this, format] {
        if (listener_.onOpened) listener_.onOpened(format);
    });
    // Counted from the Show call: with showFrames 1 the closing is due after 2 frames, one after
    // the opening. Zero or negative values give 1.
    const int closeIn = 1 + (showFrames > 0 ? showFrames : 0);
    if (video) {
        const bool finished = videoOutcome == VideoOutcome::Finished;
        // Posted ahead of the closing with the same delay, so the outcome is queued first.
        queue.Post(this, [this, format, finished] {
            auto& cb = finished ? listener_.onRewarded : listener_.onSkipped;
            if (cb) cb(format);
        }, closeIn);
    }
    queue.Post(this, [this, format] {
        open_ = false;
        // Read at closing time, unlike in Load, so a test can change the fill flag while the
        // advert is up.
        const bool fill = format == AdFormat::Interstitial ? fillInterstitial : fillRewardedVideo;
        if (autoReload && fill) ready_[Index(format)] = true;
        if (listener_.onClosed) listener_.onClosed(format);
    }, closeIn);
    return true;
}

}  // namespace lb
