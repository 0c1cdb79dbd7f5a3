// The gem shop, the free-gem button and the video-reward popup, driven by presses of their real
// buttons, with and without the purchase and advert controllers.
#include <gtest/gtest.h>

#include "ArmoryFixture.h"
#include "content/services/ServiceManagers.h"
#include "platform/Sprite.h"
#include "platform/headless/ScriptedServices.h"
#include "services/InAppPurchaseManager.h"
#include "services/TheAdsManager.h"
#include "progress/ShopData.h"
#include "screens/ScreenHelpers.h"
#include "screens/Shop.h"
#include "screens/VideoReward.h"

namespace lb::test {
namespace {

// Presses the shop, free-gem and gift buttons and checks gems, labels, sounds and the videos asked
// for. ShopTest replaces the controllers with small hooks, or leaves them out, to see what the
// screens do on their own. ShopServicesTest runs the same setup over the real purchase and advert
// controllers on scripted services, so a press there has to travel to the service and back before
// anything is credited. Frames run between a press and its result in that second group.
class ShopTest : public ArmoryTest {
protected:
    void SetUp() override {
        ArmoryTest::SetUp();
        StartOn(SCENE::Upgrade);
        Frames(10);  // past the screen's own first selection
    }
    void Open(POP_UP p) {
        // Sounds from opening the popup are dropped, so Sounds() afterwards holds just what the
        // test's own presses play.
        TheUiManager::Instance->ShowPopup(p);
        Frames(2);
        audio.Clear();
    }
    // A controller whose rewarded video is ready, noting the videos asked for.
    void AdvertsReady(bool ready = true) {
        // The hook reads videoReady when it is called, so changing the field later takes effect
        // without installing it again. Both hooks point into this fixture and are valid only while
        // the test object lives.
        ServiceHooks::isReadyRewardedVideoAd = [this] { return videoReady; };
        ServiceHooks::watchRewardedVideo = [this](const std::string& v) { videos.push_back(v); };
        videoReady = ready;
    }
    Image* Gift(int k) { return Get<Image>("VideoReward", std::string("Frame/Gift").append(std::to_string(k))); }
    // Alpha of the card's highlight: 1 on the gift now on offer, 0 on the others. Card numbers
    // start at 1, as in the object names.
    float Glow(int k) { return Get<Image>("VideoReward", std::string("Frame/Gift").append(std::to_string(k)).append("/Highlight"))->color.a; }

    bool videoReady = false;
    std::vector<std::string> videos;
};

TEST_F(ShopTest, WithoutAPurchaseControllerAPackIsCreditedAtOnceAndSaved) {
    ShopData* pack = TheDataManager::Instance->GetIAPConfigFile(KIND_OF_IAP::pack_1);
    // Pinning the value makes the sum independent of the shipped definitions: 20 + 500 = 520 must
    // appear in the live record, in the save read back and on the board.
    pack->iValueToAdd = 500;
    Gems() = 20;
    Open(POP_UP::shop);
    EXPECT_EQ(TextAt("Shop", "Frame/Pack1/Value"), "+500");
    EXPECT_EQ(TextAt("Shop", "Frame/Pack1/Name"), pack->strProductName);
    Tap("Shop", "Frame/Pack1/Buy");
    EXPECT_EQ(Gems(), 520);
    EXPECT_EQ(TheDataManager::Instance->DeserialzerPlayerData()->iGem, 520);
    EXPECT_EQ(TextAt("CanvasUpgrade", "Board/Value"), "520");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_purchase"});
}

TEST_F(ShopTest, WithAPurchaseControllerThePackWaitsForTheStore) {
    std::vector<KIND_OF_IAP> asked;
    // The stub notes the request and never confirms it, so the gems have to stay at 20. A shop
    // that credited the pack on the press would fail here.
    ServiceHooks::buyProduct = [&asked](KIND_OF_IAP k) { asked.push_back(k); };
    Gems() = 20;
    Open(POP_UP::shop);
    Tap("Shop", "Frame/Pack4/Buy");
    EXPECT_EQ(asked, std::vector<KIND_OF_IAP>{KIND_OF_IAP::pack_4});
    EXPECT_EQ(Gems(), 20);
}

TEST_F(ShopTest, SaleLabelsAndBack) {
    Open(POP_UP::shop);
    const auto& slots = GameObject::Find("Shop")->GetComponent<Shop>()->LIST_IAP_GEM;
    ASSERT_EQ(slots.size(), 6u);
    for (const IAP_GEM& slot : slots) {
        ASSERT_NE(slot.DATA, nullptr);
        if (slot.DATA->iPrecentSale > 0) {
            ASSERT_NE(slot.txtSale, nullptr);
            EXPECT_EQ(slot.txtSale->text, screens::Plus(slot.DATA->iPrecentSale) + "%");
        } else {
            // A pack without a sale has no label at all, so code that writes to txtSale must allow
            // for null.
            EXPECT_EQ(slot.txtSale, nullptr);
        }
    }
    EXPECT_EQ(TextAt("Shop", "Frame/Pack3/Sale/Value"), "+20%");
    // The bonus sits on a blank sticker: a face with its own glyph (the check-in "!") garbles it.
    const Sprite* sticker = Get<Image>("Shop", "Frame/Pack3/Sale")->sprite;
    ASSERT_NE(sticker, nullptr);
    EXPECT_NE(sticker->name, "ui/checkin_note");
    Tap("Shop", "Frame/Close");
    EXPECT_FALSE(Showing(POP_UP::shop));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_click_back"});
}

TEST_F(ShopTest, TheFreeGemButtonHidesWithoutAVideoUntilTheSceneLoadsAgain) {
    // SetUp loaded the scene with no video hook in place. The button takes its visibility from the
    // load, hence the Reopen after AdvertsReady.
    EXPECT_FALSE(At("CanvasUpgrade", "FreeGem")->activeSelf());
    AdvertsReady();
    Reopen(SCENE::Upgrade);
    EXPECT_TRUE(At("CanvasUpgrade", "FreeGem")->activeSelf());
}

TEST_F(ShopTest, TheFreeGemButtonPlaysItsVideo) {
    AdvertsReady();
    Reopen(SCENE::Upgrade);
    Frames(10);
    EXPECT_EQ(TextAt("CanvasUpgrade", "FreeGem/Value"),
              screens::Plus(TheDataManager::Instance->GetReward(REWARD::ads_free_gem)->iValue));
    Tap("CanvasUpgrade", "FreeGem");
    EXPECT_EQ(videos, std::vector<std::string>{"free_gem"});
}

TEST_F(ShopTest, GiftsComeInOrderOncePerRun) {
    AdvertsReady();
    Open(POP_UP::video_reward);
    // Each card says what it holds, as its reward does.
    for (int k = 1; k <= VideoReward::kGifts; ++k) {
        // Relies on the gift rewards being consecutive in the enum: k = 1 gives ads_gift_pack_1
        // itself, k = 3 the value two after it.
        const RewardData* r = Shipped()->GetReward(static_cast<REWARD>(static_cast<int>(REWARD::ads_gift_pack_1) + k - 1));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(TextAt("VideoReward", std::string("Frame/Gift").append(std::to_string(k)).append("/Content")),
                  r->strContent);
    }
    EXPECT_EQ(Gift(1)->color, Color::White());
    EXPECT_EQ(Glow(1), 1.f);
    EXPECT_EQ(Glow(2), 0.f);

    // Gift 3 while gift 1 is on offer: nothing, the popup stays.
    Tap("VideoReward", "Frame/Gift3");
    EXPECT_TRUE(videos.empty());
    EXPECT_TRUE(Showing(POP_UP::video_reward));

    // Taking a gift closes the popup and moves the offer on by one, so each round opens it again
    // and expects the highlight on card k.
    for (int k = 1; k <= 4; ++k) {
        Open(POP_UP::video_reward);
        EXPECT_EQ(Glow(k), 1.f) << k;
        Tap("VideoReward", std::string("Frame/Gift").append(std::to_string(k)));
        EXPECT_FALSE(Showing(POP_UP::video_reward));
    }
    EXPECT_EQ(videos, (std::vector<std::string>{"gift_1", "gift_2", "gift_3", "gift_4"}));

    // All four taken this run: every gift grey.
    Open(POP_UP::video_reward);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(Gift(k)->color, screens::kGrey) << k;
        EXPECT_EQ(Glow(k), 0.f) << k;
    }
    // A new run offers gift 1 again.
    VideoReward::iIndex = 1;
    // The popup is still open from the grey check, so it is hidden and shown again to draw the
    // offer from the reset index.
    TheUiManager::Instance->HidePopup(POP_UP::video_reward);
    Open(POP_UP::video_reward);
    EXPECT_EQ(Glow(1), 1.f);
}

TEST_F(ShopTest, WithoutAVideoTheOfferedGiftOnlyCloses) {
    AdvertsReady(false);
    Open(POP_UP::video_reward);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Glow(k), 0.f) << k;
    Tap("VideoReward", "Frame/Gift1");
    EXPECT_FALSE(Showing(POP_UP::video_reward));
    EXPECT_TRUE(videos.empty());
    // The index has not moved, so gift 1 is still the one on offer once a video is ready.
    EXPECT_EQ(VideoReward::iIndex, 1);
}

}  // namespace
}  // namespace lb::test

namespace lb::test {
namespace {

// The same screens over the real advert and purchase controllers on scripted services.
class ShopServicesTest : public ShopTest {
protected:
    void SetUp() override {
        // The services and their managers must be in place before the base setup starts the scene.
        // The 30 frames after it are half a second, well past the controller's 0.1 s delay.
        ScriptedServices::Install();
        RegisterServiceManagers();
        ShopTest::SetUp();
        Frames(30);  // the advert controller starts its networks 0.1 s after it starts
    }
    void TearDown() override {
        // Taken down in reverse order: the game first, then the managers, then the services they
        // run on.
        ShopTest::TearDown();
        ForgetServiceManagers();
        ScriptedServices::Remove();
    }
};

TEST_F(ShopServicesTest, APackGoesThroughTheStoreAndIsCreditedOnItsConfirmation) {
    ASSERT_NE(InAppPurchaseManager::Instance, nullptr);
    const int value = TheDataManager::Instance->GetIAPConfigFile(KIND_OF_IAP::pack_2)->iValueToAdd;
    Gems() = 10;
    Open(POP_UP::shop);
    Tap("Shop", "Frame/Pack2/Buy");
    // Time for the scripted store to answer; the gems are checked only after its confirmation can
    // have arrived.
    Frames(30);
    EXPECT_EQ(Gems(), 10 + value);
    EXPECT_EQ(TextAt("CanvasUpgrade", "Board/Value"), std::to_string(10 + value));
}

TEST_F(ShopServicesTest, TheFreeGemVideoEndsInTheRewardPopup) {
    ASSERT_NE(TheAdsManager::Instance, nullptr);
    Reopen(SCENE::Upgrade);  // the networks are ready by now
    Frames(10);
    ASSERT_TRUE(At("CanvasUpgrade", "FreeGem")->activeSelf());
    Tap("CanvasUpgrade", "FreeGem");
    // Two seconds at 60 frames each, for the scripted video to finish and its reward popup to
    // open.
    Frames(120);
    EXPECT_TRUE(Showing(POP_UP::reward));
}

}  // namespace
}  // namespace lb::test
