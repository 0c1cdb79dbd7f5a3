/*
 * Drives the adverts manager against two scripted networks, A and B, and checks which one it
 * calls, what the game hears and what the player is given. A test sets what each network can
 * supply, starts the game, lets the start-up delay pass and then asks for an advert or a video.
 * Frames and RunUntil move time on, so delays are checked by counting frames at 60 a second.
 * Results are read from the networks' call lists and show counts, from the opening and closed
 * events, and from the rewards caught by the fixture's hooks. Switches meant to affect start-up
 * have to be set before the delay runs out.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ServicesFixture.h"
#include "framework/MusicManager.h"
#include "framework/TheSoundManager.h"
#include "platform/AudioSource.h"

namespace lb::test {
namespace {

using Format = AdFormat;

// Replaces both networks with scripted ones and catches what would go to the reward popup: reward
// data in rewards, doubled gems as a count in x2Gems.
class AdsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        InstallScripted();
        // With A not reloading by itself, a fresh advert on A has to come from a request by the
        // manager, which the tests can count. B refills on its own, so tests that want B empty
        // have to turn that off.
        netA.autoReload = false;
        netB.autoReload = true;
        TheAdsManager::setRewardOfPopup = [this](RewardData* r) { rewards.push_back(r); };
        TheAdsManager::getX2GemOfPopup = [this] { ++x2Gems; };
    }
    // Both networks holding a full-screen advert.
    void BothReady() {
        netA.SetReady(Format::Interstitial, true);
        netB.SetReady(Format::Interstitial, true);
    }
    // Which network each ShowFullAds showed: "A", "B" or "-" for none; each advert runs out.
    std::string ShowFullAdsAndWatch() {
        const int a = netA.shows(Format::Interstitial), b = netB.shows(Format::Interstitial);
        ads->ShowFullAds();
        RunUntil([this] { return !netA.showing() && !netB.showing(); });
        Frames(2);
        if (netA.shows(Format::Interstitial) > a) return "A";
        if (netB.shows(Format::Interstitial) > b) return "B";
        return "-";
    }
    // Matches the whole recorded string, including the id after the call's name, so a load with
    // another id isn't counted.
    int Count(const std::vector<std::string>& calls, const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }
    bool RewardShown() const { return ui->isShowing(POP_UP::reward); }

    std::vector<RewardData*> rewards;
    int x2Gems = 0;
};

TEST_F(AdsTest, StartsBothNetworksWithTheGameInfoIdsAfterATenthOfASecond) {
    StartGame();
    // Starting the game must not start the networks at once. Four frames are 0.067 s, still under
    // the tenth of a second; four more make 0.133 s, which is past it.
    EXPECT_FALSE(netA.initialized());
    Frames(3);  // 4/60 s
    EXPECT_FALSE(ads->bIsInit);
    Frames(4);
    ASSERT_TRUE(ads->bIsInit);
    const InfoGame* info = data->GAME_INFO();
    ASSERT_NE(info, nullptr);
    // The full list fixes the order too: Initialize comes before the loads, and the banner is
    // hidden right after it is loaded so that it stays off the screen until it is asked for. B
    // gets nothing but its Initialize.
    EXPECT_EQ(netA.calls, (std::vector<std::string>{"Initialize " + info->strNetA_IdPublisher,
                                                    "LoadBanner " + info->strNetA_Id_Banner, "HideBanner",
                                                    "LoadInterstitial " + info->strNetA_Id_Interstitial,
                                                    "LoadRewardedVideo " + info->strNetA_Id_VideoReward}));
    EXPECT_EQ(netB.calls, (std::vector<std::string>{"Initialize " + info->strNetB_Id}));
    EXPECT_TRUE(Log::Contains("Interstitial ID: " + info->strNetA_Id_Interstitial));
}

TEST_F(AdsTest, TestDeviceIsNamedOnEveryNetworkARequest) {
    StartGame();
    // Set after the game starts but before the delay has passed, so the values are there when the
    // first requests are built.
    ads->bTestAdsNetA = true;
    ads->strTestDeviceNetA = "desk-1";
    Frames(12);
    for (const std::string& call : netA.calls)
        if (call.rfind("Load", 0) == 0) {
            EXPECT_NE(call.find(" test=desk-1"), std::string::npos) << call;
        }
}

// The preferred network runs A, B, A, B, A over the five calls. The fourth finds nothing to show
// but still uses up B's turn, which is why the fifth shows A with both ready; without that turn it
// would have been B.
TEST_F(AdsTest, PreferenceAlternatesOnEveryCallWhetherOrNotAnAdvertIsShown) {
    netB.SetReady(Format::Interstitial, true);
    StartGameAndSettle();
    BothReady();
    EXPECT_EQ(ShowFullAdsAndWatch(), "A");
    BothReady();
    EXPECT_EQ(ShowFullAdsAndWatch(), "B");
    BothReady();
    EXPECT_EQ(ShowFullAdsAndWatch(), "A");
    // Nothing ready still turns the preference: the next call prefers B again.
    netA.SetReady(Format::Interstitial, false);
    netB.SetReady(Format::Interstitial, false);
    // Keeps a load request from filling A again, so the next call really finds nothing. BothReady
    // sets readiness directly and works in spite of it.
    netA.fillInterstitial = false;
    EXPECT_EQ(ShowFullAdsAndWatch(), "-");
    BothReady();
    EXPECT_EQ(ShowFullAdsAndWatch(), "A");
}

TEST_F(AdsTest, WithOnlyNetworkAEveryCallShowsItsInterstitialAndAFreshOneIsRequestedAfterIt) {
    // B can neither fill nor refill, so on the calls where it is B's turn the manager has to fall
    // back to A.
    netB.fillInterstitial = false;
    netB.autoReload = false;
    StartGameAndSettle();
    ASSERT_TRUE(netA.IsInterstitialReady());
    for (int i = 0; i < 3; ++i) {
        // Counted anew in each round, so every show has to bring exactly one more request. A round
        // with none would leave the next one without an advert.
        const int loads = Count(netA.calls, "LoadInterstitial " + ads->strNetAInterstitialID);
        EXPECT_EQ(ShowFullAdsAndWatch(), "A") << "call " << i;
        EXPECT_EQ(Count(netA.calls, "LoadInterstitial " + ads->strNetAInterstitialID), loads + 1);
        EXPECT_TRUE(netA.IsInterstitialReady());
    }
    EXPECT_EQ(netB.shows(Format::Interstitial), 0);
}

TEST_F(AdsTest, NetworkAInterstitialSilencesTheAudioWhileItCoversTheScreen) {
    StartGameAndSettle();
    // Holds the advert up for ten frames, so the checks made after two frames fall while it still
    // covers the screen.
    netA.showFrames = 10;
    ads->ShowFullAds();
    Frames(2);
    ASSERT_TRUE(netA.showing());
    EXPECT_EQ(adEvents, (std::vector<std::string>{"opening"}));
    EXPECT_EQ(TheSoundManager::Instance->m_audioSource->volume(), 0.f);
    EXPECT_EQ(MusicManager::Instance->m_audioSource->volume(), 0.f);
    RunUntil([this] { return !netA.showing(); });
    // The volumes are read again only after the closed event. Both the sound and the music source
    // have to be back at 1, not just one of them.
    EXPECT_EQ(adEvents, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_EQ(TheSoundManager::Instance->m_audioSource->volume(), 1.f);
    EXPECT_EQ(MusicManager::Instance->m_audioSource->volume(), 1.f);
}

// A has nothing to offer, so B shows its advert. Unlike an interstitial from A, it must send
// neither opening nor closed.
TEST_F(AdsTest, NetworkBPlainAdvertReportsNothingToTheGame) {
    netA.fillInterstitial = false;
    netB.SetReady(Format::Interstitial, true);
    StartGameAndSettle();
    EXPECT_EQ(ShowFullAdsAndWatch(), "B");
    EXPECT_TRUE(adEvents.empty());
}

TEST_F(AdsTest, OncePerRunInterstitialIsAskedForOnlyOnce) {
    netB.fillInterstitial = false;
    // A refills by itself here, so an advert is ready for the second call. The single show is
    // therefore down to the once-per-run rule and not to an empty network.
    netA.autoReload = true;
    StartGameAndSettle();
    ads->ShowFullAdsOneTimeInGame();
    RunUntil([this] { return !netA.showing(); });
    Frames(3);
    ads->ShowFullAdsOneTimeInGame();
    RunUntil([this] { return !netA.showing(); });
    EXPECT_TRUE(netA.IsInterstitialReady());
    EXPECT_EQ(netA.shows(Format::Interstitial), 1);
    EXPECT_TRUE(ads->bShowOneTime);
}

// Goes through the combinations one at a time: no video anywhere, only a plain advert on B, a
// video on A alone, a video on B alone. Either network's video is enough, but a plain advert never
// counts as one.
TEST_F(AdsTest, RewardedVideoReadinessAsksEachNetworkForItsVideo) {
    netA.fillRewardedVideo = false;
    StartGameAndSettle();
    netB.SetReady(Format::RewardedVideo, false);
    EXPECT_FALSE(ads->isReadyRewardedVideoAd());
    netB.SetReady(Format::Interstitial, true);
    EXPECT_FALSE(ads->isReadyRewardedVideoAd()) << "a plain advert is no video";
    netA.SetReady(Format::RewardedVideo, true);
    EXPECT_TRUE(ads->isReadyRewardedVideoAd());
    netA.SetReady(Format::RewardedVideo, false);
    netB.SetReady(Format::RewardedVideo, true);
    EXPECT_TRUE(ads->isReadyRewardedVideoAd());
    EXPECT_TRUE(Log::Contains("NetB video ready: true"));
    ads->bShowNetBAds = false;  // a network out of use offers nothing
    EXPECT_FALSE(ads->isReadyRewardedVideoAd());
}

TEST_F(AdsTest, FinishedGiftThreeVideoOpensTheRewardPopupHalfASecondLaterWithItsPack) {
    netB.SetReady(Format::Interstitial, true);
    netB.SetReady(Format::RewardedVideo, true);
    StartGameAndSettle();
    ads->WatchRewardedVideo(REWARED_VIDEO::gift_3);
    // Read with no frame run in between, so the event has to be sent inside WatchRewardedVideo
    // itself.
    EXPECT_EQ(adEvents, (std::vector<std::string>{"opening"}));  // at once, before the video opens
    ASSERT_TRUE(RunUntil([this] { return adEvents.size() == 2; }));
    EXPECT_EQ(adEvents[1], "closed");
    // The popup waits half a second of real time, also while the game is paused.
    Time::SetTimeScale(0);
    // 27 frames are 0.45 s, just short of the half second, and 5 more make 0.53 s, just past it.
    // With the time scale at 0, a delay counted in game time would never end.
    Frames(27);
    EXPECT_FALSE(RewardShown());
    EXPECT_TRUE(rewards.empty());
    Frames(5);
    EXPECT_TRUE(RewardShown());
    ASSERT_EQ(rewards.size(), 1u);
    // The pointer is checked before its fields are read, since the popup's hook stores whatever it
    // is given.
    ASSERT_NE(rewards[0], nullptr);
    EXPECT_EQ(rewards[0]->eReward, REWARD::ads_gift_pack_3);
    EXPECT_EQ(rewards[0]->sprIcon, "icons/gift_pack_3");
    EXPECT_EQ(rewards[0]->strContent, "Gift: 1 big bomb, 1 poison and 1 grenade");
}

// Every kind, through network A's video: what reaches the reward popup.
TEST_F(AdsTest, EachVideoKindHandsItsRewardToThePopup) {
    // Each row gives the video kind, the reward expected in the popup if there is one, and the
    // number of doubled-gem calls. x2Gem goes through its own hook without reward data, and Null
    // reaches neither hook, yet the popup opens for both.
    const std::vector<std::tuple<REWARED_VIDEO, std::optional<REWARD>, int>> cases = {
        {REWARED_VIDEO::free_gem, REWARD::ads_free_gem, 0},   {REWARED_VIDEO::gift_1, REWARD::ads_gift_pack_1, 0},
        {REWARED_VIDEO::gift_2, REWARD::ads_gift_pack_2, 0},  {REWARED_VIDEO::gift_3, REWARD::ads_gift_pack_3, 0},
        {REWARED_VIDEO::gift_4, REWARD::ads_gift_pack_4, 0},  {REWARED_VIDEO::x2Gem, std::nullopt, 1},
        {REWARED_VIDEO::Null, std::nullopt, 0},
    };
    netB.fillInterstitial = false;
    netB.autoReload = false;
    // Seven videos are watched in a row, so A refills itself to have one ready for each round.
    netA.autoReload = true;
    StartGameAndSettle();
    for (const auto& [kind, reward, x2] : cases) {
        SCOPED_TRACE(std::string(EnumName(kind)));
        // Everything caught in the round before is cleared and the popup closed; otherwise an old
        // popup would pass for the new one.
        rewards.clear();
        x2Gems = 0;
        ui->HidePopup(POP_UP::reward);
        ASSERT_TRUE(netA.IsRewardedVideoReady());
        ads->WatchRewardedVideo(kind);
        ASSERT_TRUE(RunUntil([this] { return !netA.showing(); }));
        // 40 frames are 0.67 s, enough to get past the half-second wait before the popup.
        Frames(40);
        EXPECT_TRUE(RewardShown());
        EXPECT_EQ(x2Gems, x2);
        if (reward) {
            ASSERT_EQ(rewards.size(), 1u);
            ASSERT_NE(rewards[0], nullptr);
            EXPECT_EQ(rewards[0]->eReward, *reward);
        } else {
            EXPECT_TRUE(rewards.empty());
        }
    }
}

// The closed event has to come even without a reward, so that each opening gets its end. 60 frames
// are a full second, twice the popup's delay, so a popup still missing by then isn't merely late.
TEST_F(AdsTest, SkippedNetworkBVideoPostsClosedAndGrantsNothing) {
    netB.SetReady(Format::Interstitial, true);
    netB.SetReady(Format::RewardedVideo, true);
    netB.videoOutcome = ScriptedAdNetwork::VideoOutcome::Skipped;
    StartGameAndSettle();
    ads->WatchRewardedVideo(REWARED_VIDEO::free_gem);
    Frames(60);
    EXPECT_EQ(adEvents, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_TRUE(Log::Contains("Video was skipped - Do NOT reward the player"));
    EXPECT_FALSE(RewardShown());
    EXPECT_TRUE(rewards.empty());
}

// A video that fails to show ends like a skipped one, with both events and no popup; only the
// logged line tells the two apart.
TEST_F(AdsTest, FailedNetworkBVideoPostsClosedAndGrantsNothing) {
    netB.SetReady(Format::Interstitial, true);
    netB.SetReady(Format::RewardedVideo, true);
    netB.videoOutcome = ScriptedAdNetwork::VideoOutcome::Failed;
    StartGameAndSettle();
    ads->WatchRewardedVideo(REWARED_VIDEO::gift_1);
    Frames(60);
    EXPECT_EQ(adEvents, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_TRUE(Log::Contains("Video failed to show"));
    EXPECT_FALSE(RewardShown());
}

TEST_F(AdsTest, NetworkBWithAPlainAdvertButNoVideoLeavesTheVideoToA) {
    netB.SetReady(Format::Interstitial, true);
    netB.fillRewardedVideo = false;
    StartGameAndSettle();
    // Cleared again after the start, so B holds a plain advert and no video at the moment of the
    // choice. B must then be passed over, and the reward comes through A with the same events and
    // popup.
    netB.SetReady(Format::RewardedVideo, false);
    ASSERT_TRUE(netA.IsRewardedVideoReady());
    ASSERT_TRUE(ads->isReadyRewardedVideoAd());
    ads->WatchRewardedVideo(REWARED_VIDEO::gift_1);
    ASSERT_TRUE(RunUntil([this] { return netA.shows(Format::RewardedVideo) == 1 && !netA.showing(); }));
    Frames(40);
    EXPECT_EQ(netB.shows(Format::RewardedVideo), 0);
    EXPECT_EQ(adEvents, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_TRUE(RewardShown());
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->eReward, REWARD::ads_gift_pack_1);
}

TEST_F(AdsTest, SkippedNetworkAVideoGrantsNothingAndLoadsTheNextVideo) {
    netB.fillInterstitial = false;
    netA.videoOutcome = ScriptedAdNetwork::VideoOutcome::Skipped;
    StartGameAndSettle();
    const std::string load = "LoadRewardedVideo " + ads->strNetARewardedVideoID;
    // The one load so far is the request made at start-up. As A doesn't reload by itself in this
    // fixture, the second can only be the manager asking for the next video after the skipped one.
    ASSERT_EQ(Count(netA.calls, load), 1);
    ads->WatchRewardedVideo(REWARED_VIDEO::gift_4);
    Frames(60);
    EXPECT_EQ(adEvents, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(Count(netA.calls, load), 2);
    EXPECT_TRUE(netA.IsRewardedVideoReady());
}

TEST_F(AdsTest, NoVideoReadyOnlyAsksNetworkAForOne) {
    netA.fillRewardedVideo = false;
    netB.fillInterstitial = false;
    StartGameAndSettle();
    // Marks the end of the start-up calls, so that only what WatchRewardedVideo causes is
    // compared.
    const size_t before = netA.calls.size();
    ads->WatchRewardedVideo(REWARED_VIDEO::free_gem);
    Frames(60);
    // Exactly one request and nothing else: no show, no events and no popup. The video isn't
    // played later either, since a full second passes without one.
    EXPECT_EQ(std::vector<std::string>(netA.calls.begin() + static_cast<long>(before), netA.calls.end()),
              (std::vector<std::string>{"LoadRewardedVideo " + ads->strNetARewardedVideoID}));
    EXPECT_TRUE(adEvents.empty());
    EXPECT_FALSE(RewardShown());
}

TEST_F(AdsTest, NetworkSwitchedOffIsNeitherStartedNorShown) {
    netB.SetReady(Format::Interstitial, true);
    StartGame();
    // Switched off between the start of the game and the end of the delay, so B is never
    // initialized. Its ready advert must be ignored all the same.
    ads->bShowNetBAds = false;
    Frames(12);
    EXPECT_FALSE(netB.initialized());
    EXPECT_TRUE(netB.calls.empty());
    // Network A serves alone.
    EXPECT_EQ(ShowFullAdsAndWatch(), "A");
    // A second A in a row: the turn that would have been B's goes to A, because B is out of use.
    EXPECT_EQ(ShowFullAdsAndWatch(), "A");
    ads->WatchRewardedVideo(REWARED_VIDEO::gift_2);
    Frames(60);
    EXPECT_EQ(netA.shows(Format::RewardedVideo), 1);
    EXPECT_EQ(netB.shows(Format::RewardedVideo), 0);
}

TEST_F(AdsTest, NetworkAOffAnswersNotReadyAndShowsNothing) {
    netB.fillInterstitial = false;
    netB.autoReload = false;
    StartGame();
    ads->bShowNetAAds = false;
    Frames(12);
    EXPECT_FALSE(netA.initialized());
    // A is made ready by hand although it was never started. The manager must go by its own switch
    // and still answer no, show nothing and leave the banner alone.
    netA.SetReady(Format::Interstitial, true);
    netA.SetReady(Format::RewardedVideo, true);
    EXPECT_FALSE(ads->isReadyRewardedVideoAd());
    EXPECT_EQ(ShowFullAdsAndWatch(), "-");
    ads->ShowBanner();
    EXPECT_FALSE(netA.bannerShown());
}

TEST_F(AdsTest, BannerShowsOnceAndHides) {
    StartGameAndSettle();
    // The start-up loads the banner but doesn't show it, so the flag is still false. The second
    // ShowBanner must not reach the network, which leaves one call in the list.
    EXPECT_FALSE(ads->isShowingBannger);
    ads->ShowBanner();
    ads->ShowBanner();
    EXPECT_EQ(Count(netA.calls, "ShowBanner"), 1);
    EXPECT_TRUE(netA.bannerShown());
    ads->HideBanner();
    EXPECT_FALSE(netA.bannerShown());
}

TEST_F(AdsTest, DelayedInterstitialWaitsRealTime) {
    netB.fillInterstitial = false;
    StartGameAndSettle();
    // Stops game time, so the one-second wait has to run on real time. 50 frames are 0.83 s, too
    // early; 70 are 1.17 s, by which time the advert has been shown once.
    Time::SetTimeScale(0);
    ads->ShowInterstitiall(1.0f);
    Frames(50);
    EXPECT_EQ(netA.shows(Format::Interstitial), 0);
    Frames(20);
    EXPECT_EQ(netA.shows(Format::Interstitial), 1);
}

TEST_F(AdsTest, ASecondManagerGoesAndTheFirstStays) {
    StartGameAndSettle();
    const GameObject* again = BuildTheAdsManager();
    // Two frames give the second manager time to remove itself. Instance must keep pointing to the
    // first one throughout.
    Frames(2);
    // The duplicate has removed its own object (compare addresses only: it is gone).
    const auto& objects = Engine::Get().objects();
    EXPECT_TRUE(std::none_of(objects.begin(), objects.end(), [&](const auto& o) { return o.get() == again; }));
    EXPECT_EQ(TheAdsManager::Instance, ads);
    // Switching off the first manager's object has to clear Instance, so no one is left holding a
    // manager that is out of use.
    ads->gameObject->SetActive(false);
    EXPECT_EQ(TheAdsManager::Instance, nullptr);
}

}  // namespace
}  // namespace lb::test
