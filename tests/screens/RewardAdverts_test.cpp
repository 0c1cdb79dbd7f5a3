// The reward popup and the screens with the real advert controller over scripted networks:
// doubling the victory gems by a watched video, and the interstitials of pause and game over.
#include "TitleLevelFixture.h"
#include "content/services/ServiceManagers.h"
#include "platform/MainThreadQueue.h"
#include "platform/PlatformServices.h"
#include "platform/headless/ScriptedAdNetwork.h"
#include "progress/RewardData.h"
#include "screens/Gameover.h"
#include "screens/Pause.h"
#include "screens/VictoryReward.h"
#include "services/TheAdsManager.h"

namespace lb::test {
namespace {

using Format = AdFormat;

class RewardAdvertsTest : public TitleLevelTest {
protected:
    void SetUp() override {
        TitleLevelTest::SetUp();
        PlatformServices::SetAdNetwork(AdNetworkSlot::A, &netA);
        PlatformServices::SetAdNetwork(AdNetworkSlot::B, &netB);
        RegisterServiceManagers();
        StartOn(SCENE::Menu, 12);  // past the controller's delayed start and first loads
        ASSERT_NE(TheAdsManager::Instance, nullptr);
    }
    void TearDown() override {
        Engine::Get().Reset();
        MainThreadQueue::Get().Clear();
        PlatformServices::Clear();
        RewardData::factorDefense = nullptr;
        ForgetServiceManagers();
        TitleLevelTest::TearDown();
    }
    template <class F>
    bool RunUntil(F done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }
    ScriptedAdNetwork netA, netB;
};

TEST_F(RewardAdvertsTest, AWatchedVideoDoublesTheVictoryGems) {
    netA.SetReady(Format::RewardedVideo, true);
    RewardData::factorDefense = [] { return 1.0f; };
    const RewardData* victory = TheDataManager::Instance->GetReward(REWARD::victory_gem_normal);
    Ui()->ShowPopup(POP_UP::reward);
    VictoryReward::SetReward(victory);
    VictoryReward* popup = VictoryReward::Instance;
    ASSERT_TRUE(popup->buX2Gem->gameObject->activeSelf());

    Tap(popup->buX2Gem);
    EXPECT_FALSE(popup->buX2Gem->gameObject->activeSelf());
    EXPECT_EQ(netA.shows(Format::RewardedVideo), 1);
    ASSERT_TRUE(RunUntil([popup] { return popup->bX2Gem; }));
    EXPECT_EQ(popup->txtContent->text, std::string("Get +").append(std::to_string(2 * victory->GetVictoryGem())).append(" gems now! "));
    EXPECT_EQ(popup->REWARD, victory);  // still the victory reward, now doubled
    const int gems = Record().iGem;
    Tap(popup->buReceive);
    EXPECT_EQ(Record().iGem, gems + 2 * victory->GetVictoryGem());
}

TEST_F(RewardAdvertsTest, AFreeGemVideoFillsTheRewardPopup) {
    netA.SetReady(Format::RewardedVideo, true);
    TheAdsManager::Instance->WatchRewardedVideo(REWARED_VIDEO::free_gem);
    ASSERT_TRUE(RunUntil([this] { return Showing(POP_UP::reward) && VictoryReward::Instance->REWARD; }));
    const RewardData* free = TheDataManager::Instance->GetReward(REWARD::ads_free_gem);
    EXPECT_EQ(VictoryReward::Instance->REWARD, free);
    EXPECT_EQ(VictoryReward::Instance->txtContent->text, free->strContent);
}

TEST_F(RewardAdvertsTest, PauseAndGameOverShowInterstitialsThroughTheController) {
    netA.SetReady(Format::Interstitial, true);
    Ui()->CURRENT_SCENE = SCENE::Gameplay;
    Ui()->ShowPopup(POP_UP::pause);
    EXPECT_EQ(netA.shows(Format::Interstitial) + netB.shows(Format::Interstitial), 1);
    RunUntil([this] { return !netA.showing() && !netB.showing(); });
    Ui()->HidePopup(POP_UP::pause);
    netA.SetReady(Format::Interstitial, true);
    netB.SetReady(Format::Interstitial, true);
    Ui()->ShowPopup(POP_UP::gameover);
    Tap(Slot(POP_UP::gameover)->GetComponent<Gameover>()->buReplay);
    EXPECT_EQ(netA.shows(Format::Interstitial) + netB.shows(Format::Interstitial), 2);
}

}  // namespace
}  // namespace lb::test
