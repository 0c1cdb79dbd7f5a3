#pragma once
// The desktop's advert network: it shows the game's own house adverts in game. A load answers
// after a short wait as a real network does; a full-screen advert is put on screen by the
// presenter the content layer installs (a poster with a close button, or a video with a
// countdown and a skip button) and reports its end through the callback it is handed.
//
// What the network has to show is set by its HouseAdConfig, normally read from the settings
// store (key "HouseAds.A" / "HouseAds.B", a comma-separated list of words):
//   nobanner, nointerstitial, novideo   loads of that format find nothing ("no fill")
//   videofail                           a ready video fails as it should start
//   slow                                loads take five seconds instead of half a second
// so every path of the advert controller can be played through by hand.
#include <functional>
#include <memory>
#include <string>

#include "platform/AdNetwork.h"

namespace lb {

struct HouseAdConfig {
    bool fillBanner = true;
    bool fillInterstitial = true;
    bool fillRewardedVideo = true;
    bool videoFailsToShow = false;
    int loadFrames = 30;         // frames from a load to its answer
    // Prepares every format by itself once started and again after each show (placements
    // rather than unit ids); its Load calls then do nothing.
    bool loadsByItself = false;

    // Reads the words of the settings key into a copy of `base`.
    static HouseAdConfig FromSettings(const std::string& key, HouseAdConfig base);
};

class HouseAdNetwork : public AdNetwork {
public:
    // How a shown advert ended: closed (interstitial), watched to the end or skipped (video).
    enum class Ending { Closed, Watched, Skipped };
    using EndFn = std::function<void(Ending)>;
    // Puts a full-screen advert on screen; `end` is called once when it leaves.
    using Presenter = std::function<void(AdFormat format, const std::string& networkName, EndFn end)>;
    // Shows (true) or hides (false) the banner.
    using BannerPresenter = std::function<void(bool shown, const std::string& networkName)>;

    HouseAdNetwork(std::string name, HouseAdConfig config);
    HouseAdNetwork(const HouseAdNetwork&) = delete;
    HouseAdNetwork& operator=(const HouseAdNetwork&) = delete;
    // Drops its undelivered callbacks, silences the end callbacks it handed out and leaves
    // PlatformServices.
    ~HouseAdNetwork() override;

    void SetPresenter(Presenter p) { presenter_ = std::move(p); }
    void SetBannerPresenter(BannerPresenter p) { bannerPresenter_ = std::move(p); }
    const std::string& name() const { return name_; }
    HouseAdConfig& config() { return config_; }
    bool showing() const { return open_; }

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
    bool Fills(AdFormat f) const;
    void Load(AdFormat format);
    bool Show(AdFormat format);
    void End(AdFormat format, Ending ending);

    std::string name_;
    HouseAdConfig config_;
    Presenter presenter_;
    BannerPresenter bannerPresenter_;
    AdListener listener_;
    bool initialized_ = false;
    bool bannerShown_ = false;
    bool open_ = false;
    bool ready_[3] = {false, false, false};
    bool loading_[3] = {false, false, false};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace lb
