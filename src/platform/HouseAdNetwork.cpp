/*
 * Plays an advert network without any server: a load or show first changes flags here, and the
 * listener hears of it through a callback posted to MainThreadQueue. Load fills the ready flag of
 * a format, Show spends it for the two full-screen formats and hands the presenter an end
 * callback, and that callback leads to End, which posts the outcome and the close. Initialize has
 * to come first, since loads asked before it fail. Posts are keyed by this object, so the
 * destructor can cancel them.
 */
#include "platform/HouseAdNetwork.h"

#include <sstream>

#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/PlatformServices.h"
#include "platform/Settings.h"

namespace lb {

namespace {
constexpr int kSlowLoadFrames = 300;
const char* FormatName(AdFormat f) {
    switch (f) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::RewardedVideo: return "video";
    }
    return "advert";
}
}  // namespace

// The words change a copy, so what the settings don't mention keeps the caller's value. A fill
// word can switch a format off but none switches it back on.
HouseAdConfig HouseAdConfig::FromSettings(const std::string& key, HouseAdConfig base) {
    std::stringstream words(Settings::GetString(key));
    std::string word;
    while (std::getline(words, word, ',')) {
        const size_t b = word.find_first_not_of(' ');
        const size_t e = word.find_last_not_of(' ');
        // An empty or all-space piece, as between two commas in a row, has no position to cut
        // from; substr would throw on npos.
        if (b == std::string::npos) continue;
        // For " slow " b is 1 and e is 4, so this takes 4 characters from position 1: "slow".
        word = word.substr(b, e - b + 1);
        if (word == "nobanner") base.fillBanner = false;
        else if (word == "nointerstitial") base.fillInterstitial = false;
        else if (word == "novideo") base.fillRewardedVideo = false;
        else if (word == "videofail") base.videoFailsToShow = true;
        else if (word == "slow") base.loadFrames = kSlowLoadFrames;
        else Log::Debug("HOUSE ADS: unknown word '" + word + "' in " + key);
    }
    return base;
}

HouseAdNetwork::HouseAdNetwork(std::string name, HouseAdConfig config)
    : name_(std::move(name)), config_(config) {}

// The presenter may still hold an end callback after this object is gone. That callback has its
// own share of the flag, so it can read false there and return without touching the network. A
// slot is cleared just when it still points here, which leaves a network installed since then in
// place.
HouseAdNetwork::~HouseAdNetwork() {
    *alive_ = false;
    MainThreadQueue::Get().Cancel(this);
    for (AdNetworkSlot slot : {AdNetworkSlot::A, AdNetworkSlot::B})
        if (PlatformServices::adNetwork(slot) == this) PlatformServices::SetAdNetwork(slot, nullptr);
}

void HouseAdNetwork::Initialize(const std::string& appId) {
    if (initialized_) return;
    initialized_ = true;
    Log::Debug("HOUSE ADS " + name_ + ": started as " + appId);
    // Needs initialized_ set above, or both loads would answer "not initialized". A banner still
    // waits for LoadBanner.
    if (config_.loadsByItself) {
        Load(AdFormat::Interstitial);
        Load(AdFormat::RewardedVideo);
    }
}

bool HouseAdNetwork::Fills(AdFormat f) const {
    switch (f) {
        case AdFormat::Banner: return config_.fillBanner;
        case AdFormat::Interstitial: return config_.fillInterstitial;
        case AdFormat::RewardedVideo: return config_.fillRewardedVideo;
    }
    return false;
}

void HouseAdNetwork::Load(AdFormat format) {
    const int i = Index(format);
    // One load at a time per format, and none for an advert already waiting to be shown.
    if (loading_[i] || (format != AdFormat::Banner && ready_[i])) return;
    loading_[i] = true;
    // Taken at the call, not at delivery: a load asked before Initialize fails one frame later
    // even if Initialize ran in between. Whether the format fills is looked up at delivery, so a
    // change through config() still counts for a load under way.
    const bool started = initialized_;
    MainThreadQueue::Get().Post(this, [this, format, i, started] {
        // Cleared before the listener runs, so that it can ask for the next load from inside its
        // callback.
        loading_[i] = false;
        if (!started || !Fills(format)) {
            if (listener_.onFailedToLoad) listener_.onFailedToLoad(format, started ? "no fill" : "not initialized");
            return;
        }
        ready_[i] = true;
        if (listener_.onLoaded) listener_.onLoaded(format);
    }, started ? config_.loadFrames : 1);
}

void HouseAdNetwork::LoadBanner(const std::string&, const AdRequest&) { Load(AdFormat::Banner); }

void HouseAdNetwork::ShowBanner() {
    // Showing and hiding leave the banner's ready flag set, so a hidden banner can be shown again
    // without another load.
    if (!ready_[Index(AdFormat::Banner)] || bannerShown_) return;
    bannerShown_ = true;
    if (bannerPresenter_) bannerPresenter_(true, name_);
}

void HouseAdNetwork::HideBanner() {
    if (!bannerShown_) return;
    bannerShown_ = false;
    if (bannerPresenter_) bannerPresenter_(false, name_);
}

void HouseAdNetwork::LoadInterstitial(const std::string&, const AdRequest&) {
    if (!config_.loadsByItself) Load(AdFormat::Interstitial);
}

void HouseAdNetwork::LoadRewardedVideo(const std::string&, const AdRequest&) {
    if (!config_.loadsByItself) Load(AdFormat::RewardedVideo);
}

bool HouseAdNetwork::ShowInterstitial() { return Show(AdFormat::Interstitial); }
bool HouseAdNetwork::ShowRewardedVideo() { return Show(AdFormat::RewardedVideo); }

// True means the advert was used up, not that it appeared: a failed start also returns true and is
// told through onFailedToShow. False changes nothing and brings no callback.
bool HouseAdNetwork::Show(AdFormat format) {
    const int i = Index(format);
    if (!initialized_ || !ready_[i] || open_) return false;
    // Must be cleared before the reload below, because Load refuses a full-screen format that is
    // still ready.
    ready_[i] = false;
    MainThreadQueue& queue = MainThreadQueue::Get();
    const bool fails = format == AdFormat::RewardedVideo && config_.videoFailsToShow;
    if (fails || !presenter_) {
        const std::string reason = fails ? "the video could not start" : "nowhere to show it";
        Log::Debug("HOUSE ADS " + name_ + ": " + reason);
        queue.Post(this, [this, format, reason] {
            if (listener_.onFailedToShow) listener_.onFailedToShow(format, reason);
        });
        if (config_.loadsByItself) Load(format);
        return true;
    }
    // Blocks a second show of either full-screen format until End's post runs. It is set, and
    // onOpened queued, before the presenter is called, since the presenter might end the advert at
    // once.
    open_ = true;
    Log::Debug(std::string("HOUSE ADS ") + name_ + ": showing " + FormatName(format));
    queue.Post(this, [this, format] {
        if (listener_.onOpened) listener_.onOpened(format);
    });
    // Copies of the end callback share this flag, so a second call through any of them does
    // nothing.
    auto ended = std::make_shared<bool>(false);
    presenter_(format, name_, [this, format, ended, alive = alive_](Ending ending) {
        if (!*alive || *ended) return;
        *ended = true;
        End(format, ending);
    });
    return true;
}

// The outcome and the close come in a later frame, the outcome first, as the networks do.
void HouseAdNetwork::End(AdFormat format, Ending ending) {
    MainThreadQueue::Get().Post(this, [this, format, ending] {
        // Reset ahead of the listener's callbacks, so one of them can show the next advert.
        open_ = false;
        if (format == AdFormat::RewardedVideo) {
            // For a video anything but Watched counts as skipped, Closed included.
            auto& outcome = ending == Ending::Watched ? listener_.onRewarded : listener_.onSkipped;
            if (outcome) outcome(format);
        }
        if (listener_.onClosed) listener_.onClosed(format);
        if (config_.loadsByItself) Load(format);
    });
}

}  // namespace lb
