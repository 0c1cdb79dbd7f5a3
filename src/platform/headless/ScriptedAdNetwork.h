#pragma once
// A headless advert network for tests: what it has to show and how a video ends are set by the
// test; every call is recorded; callbacks arrive through the main-thread queue in later frames:
//   load            → onLoaded or onFailedToLoad, next frame (ready from then on)
//   show            → onOpened next frame; `showFrames` later the outcome (videos: onRewarded,
//                     onSkipped) and onClosed, in that order. A failed video only reports
//                     onFailedToShow, next frame.
// A show uses the advert up; with `autoReload` the network prepares the next one as it closes.
#include <string>
#include <vector>

#include "platform/AdNetwork.h"

namespace lb {

class ScriptedAdNetwork : public AdNetwork {
public:
    enum class VideoOutcome { Finished, Skipped, Failed };

    ScriptedAdNetwork() = default;
    ScriptedAdNetwork(const ScriptedAdNetwork&) = delete;
    ScriptedAdNetwork& operator=(const ScriptedAdNetwork&) = delete;
    // Drops its undelivered callbacks and leaves PlatformServices.
    ~ScriptedAdNetwork() override;

    // ---- script -------------------------------------------------------------------------------
    bool fillBanner = true;         // loads succeed
    bool fillInterstitial = true;
    bool fillRewardedVideo = true;
    bool autoReload = false;
    VideoOutcome videoOutcome = VideoOutcome::Finished;
    int showFrames = 1;             // frames between opened and closed
    // Makes a format ready now, without a load (a network that loads by itself).
    void SetReady(AdFormat format, bool ready) { ready_[Index(format)] = ready; }

    // ---- record -------------------------------------------------------------------------------
    std::vector<std::string> calls;  // "Initialize id", "LoadInterstitial unit test=device", "ShowInterstitial" …
    int shows(AdFormat format) const { return shows_[Index(format)]; }
    bool showing() const { return open_; }  // a full-screen advert covers the screen

    void Initialize(const std::string& appId) override;
    bool initialized() const override { return initialized_; }
    void SetListener(AdListener listener) override { listener_ = std::move(listener); }

    void LoadBanner(const std::string& unitId, const AdRequest& request) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool bannerShown() const override { return bannerShown_; }

    void LoadInterstitial(const std::string& unitId, const AdRequest& request) override;
    bool IsInterstitialReady() const override { return ready_[Index(AdFormat::Interstitial)]; }
    bool ShowInterstitial() override;

    void LoadRewardedVideo(const std::string& unitId, const AdRequest& request) override;
    bool IsRewardedVideoReady() const override { return ready_[Index(AdFormat::RewardedVideo)]; }
    bool ShowRewardedVideo() override;

private:
    static int Index(AdFormat f) { return static_cast<int>(f); }
    void Load(AdFormat format, const char* what, const std::string& unitId, const AdRequest& request, bool fill);
    bool Show(AdFormat format, const char* what);

    AdListener listener_;
    bool initialized_ = false;
    bool bannerLoaded_ = false;
    bool bannerShown_ = false;
    bool open_ = false;
    bool ready_[3] = {false, false, false};
    int shows_[3] = {0, 0, 0};
};

}  // namespace lb
