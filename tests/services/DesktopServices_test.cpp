// The desktop services a player uses: house adverts, the sandbox store, the local leaderboard
// and the share sheet, driven through the managers and their overlays as a player would.
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "ServicesFixture.h"
#include "content/services/HouseAdOverlay.h"
#include "content/services/PlatformServiceSetup.h"
#include "content/services/ServiceDialogs.h"
#include "content/services/ShareNotice.h"
#include "framework/TheSoundManager.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/UiRect.h"
#include "platform/DesktopShareSheet.h"
#include "platform/Files.h"
#include "platform/HouseAdNetwork.h"
#include "platform/LocalGameService.h"
#include "platform/SandboxStore.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "platform/Transform.h"

namespace lb::test {
namespace {

namespace fs = std::filesystem;

// Fixture for the desktop services. It owns the two house networks, while PlatformServices is
// handed bare pointers to them, so a test that wants adverts calls InstallHouseAds before
// StartGame. The overlays are then found by object name ("HouseAdOverlay A" or "HouseAdOverlay B")
// and worked through their buttons.
class DesktopTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The reward popup's data is recorded as it arrives, a null pointer included, which is why
        // the reward test checks rewards[0] before reading it. The pointers are not owned here.
        TheAdsManager::setRewardOfPopup = [this](RewardData* r) { rewards.push_back(r); };
    }
    void TearDown() override {
        ServicesTest::TearDown();
        // Clear follows the base teardown and comes before the fixture's members are destroyed.
        // PlatformServices would otherwise keep pointers to networks and stores that no longer
        // exist.
        PlatformServices::Clear();
    }
    // Both house networks with the game's overlays; B loads by itself.
    void InstallHouseAds(HouseAdConfig a = {}, HouseAdConfig b = {}) {
        // Set on the local copy, so B loads by itself whatever configuration the test passes in.
        b.loadsByItself = true;
        houseA = std::make_unique<HouseAdNetwork>("A", a);
        houseB = std::make_unique<HouseAdNetwork>("B", b);
        for (HouseAdNetwork* n : {houseA.get(), houseB.get()}) n->SetPresenter(HouseAdOverlay::Present);
        PlatformServices::SetAdNetwork(AdNetworkSlot::A, houseA.get());
        PlatformServices::SetAdNetwork(AdNetworkSlot::B, houseB.get());
    }
    // Returns null when the root, the child path or the Button is missing, so a wrong path shows
    // up as a null pointer. Paths are relative to the root, with slashes between levels, as in
    // "Frame/Buy".
    static Button* ButtonAt(const std::string& root, const std::string& path) {
        GameObject* obj = GameObject::Find(root);
        Transform* t = obj ? obj->transform.Find(path) : nullptr;
        return t ? t->gameObject->GetComponent<Button>() : nullptr;
    }
    static std::string TextAt(const std::string& root, const std::string& path) {
        GameObject* obj = GameObject::Find(root);
        Transform* t = obj ? obj->transform.Find(path) : nullptr;
        Text* text = t ? t->gameObject->GetComponent<Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // An object that is still found but already marked destroyed counts as gone. Tests can
    // therefore ask right after a close without depending on when the object is really removed.
    static bool Exists(const std::string& root) {
        GameObject* obj = GameObject::Find(root);
        return obj && !obj->destroyed();
    }
    float SoundVolume() const { return TheSoundManager::Instance->m_audioSource->volume(); }

    std::unique_ptr<HouseAdNetwork> houseA, houseB;
    std::vector<RewardData*> rewards;
};

// The whole life of a poster: it opens, mutes the sound, closes on its button, gives the sound
// back and leaves a new load running.
TEST_F(DesktopTest, HouseInterstitialCoversTheGameUntilItsCloseButton) {
    InstallHouseAds();
    StartGame();
    Frames(45);  // started, first loads answered
    ASSERT_TRUE(houseA->IsInterstitialReady());
    ads->ShowFullAds();
    Frames(2);
    ASSERT_TRUE(Exists("HouseAdOverlay A"));
    // The advert takes the game's sound to zero while it is up; the same source must be back at 1
    // once it closes.
    EXPECT_EQ(SoundVolume(), 0.f);
    Button* close = ButtonAt("HouseAdOverlay A", "Close");
    ASSERT_NE(close, nullptr);
    close->Click();
    Frames(3);
    EXPECT_FALSE(Exists("HouseAdOverlay A"));
    // Compared as a whole list, so a repeated or misordered event fails as well as a missing one.
    EXPECT_EQ(adEvents, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_EQ(SoundVolume(), 1.f);
    // A fresh one is asked for as it closes and comes a moment later.
    EXPECT_FALSE(houseA->IsInterstitialReady());
    // A default configuration loads in 30 frames, as the settings table below expects. Three
    // frames after the close the new poster is not ready; 35 more make 38, which is past the 30.
    Frames(35);
    EXPECT_TRUE(houseA->IsInterstitialReady());
}

// Presses go through the backend's pointer and not Button::Click, so this covers hit testing and
// the stacking of canvases, which the other tests bypass.
TEST_F(DesktopTest, PointerReachesThePostersCloseButtonAndNothingUnderTheAdvert) {
    InstallHouseAds();
    StartGame();
    // A screen button filling the window, under the advert.
    int screenPresses = 0;
    GameObject* screen = GameObject::Create("Screen canvas");
    screen->AddComponent<Canvas>();
    UiRect* rect = UiRect::Create("Big button", &screen->transform);
    // Stretched over its canvas, the button lies under whatever point is pressed, so a press that
    // leaks through the advert is counted wherever it lands.
    rect->Stretch();
    rect->gameObject->AddComponent<Image>();
    rect->gameObject->AddComponent<Button>()->onClick.AddListener([&] { ++screenPresses; });
    Frames(45);
    ads->ShowFullAds();
    Frames(2);
    // Press and release are two frames apart, so the input code sees the button held and then let
    // go as separate changes. The two frames after the release let the click take effect before
    // the next check.
    auto press = [this](Vec2 at) {
        backend.PressPointer(at);
        Frames(2);
        backend.ReleasePointer();
        Frames(2);
    };
    press({960, 540});
    // The press on the poster's middle neither reaches the game nor closes the advert; the close
    // button is the way out for a pointer.
    EXPECT_EQ(screenPresses, 0);
    EXPECT_TRUE(Exists("HouseAdOverlay A"));
    Transform* closeButton = GameObject::Find("HouseAdOverlay A")->transform.Find("Close");
    // The point to press is worked out from the laid-out rectangle, so the test follows the button
    // if the overlay's layout changes. A rectangle at x 1800 with width 80, for instance, is
    // pressed at x 1840.
    const Rect close = closeButton->gameObject->GetComponent<UiRect>()->ScreenRect();
    press({close.x + close.w / 2, close.y + close.h / 2});
    Frames(2);
    EXPECT_FALSE(Exists("HouseAdOverlay A"));
    EXPECT_EQ(screenPresses, 0);
    // The control for the zeros above: the same point now counts one press, so it was the advert
    // that held the earlier ones back and not a button that could not be pressed.
    press({960, 540});
    EXPECT_EQ(screenPresses, 1);  // the game is pressable again
}

TEST_F(DesktopTest, HouseVideoWatchedToTheEndOfItsCountdownOpensTheRewardEvenWhilePaused) {
    InstallHouseAds();
    StartGame();
    Frames(45);
    ASSERT_TRUE(ads->isReadyRewardedVideoAd());
    // With the time scale at 0, a countdown driven by scaled time would stand still at 5. The
    // video has to run on unscaled time to finish.
    Time::SetTimeScale(0);
    ads->WatchRewardedVideo(REWARED_VIDEO::free_gem);
    Frames(2);
    ASSERT_TRUE(Exists("HouseAdOverlay B"));
    EXPECT_EQ(TextAt("HouseAdOverlay B", "Countdown"), "REWARD IN 5");
    // The text reads 5 after two frames and 4 after 60 more, so a step takes about 60 frames. Five
    // steps come to about 300, which leaves room under the limit of 400 below.
    Frames(60);
    EXPECT_EQ(TextAt("HouseAdOverlay B", "Countdown"), "REWARD IN 4");
    ASSERT_TRUE(RunUntil([] { return !Exists("HouseAdOverlay B"); }, 400));
    // The reward may come some frames after the overlay has gone, so it gets a wait of its own.
    // Reading rewards[0] straight after the close could index an empty vector.
    ASSERT_TRUE(RunUntil([this] { return !rewards.empty(); }, 60));
    ASSERT_NE(rewards[0], nullptr);
    EXPECT_EQ(rewards[0]->eReward, REWARD::ads_free_gem);
    EXPECT_TRUE(ui->isShowing(POP_UP::reward));
    EXPECT_EQ(adEvents, (std::vector<std::string>{"opening", "closed"}));
}

TEST_F(DesktopTest, SkippingTheHouseVideoGrantsNothing) {
    InstallHouseAds();
    StartGame();
    Frames(45);
    ads->WatchRewardedVideo(REWARED_VIDEO::gift_2);
    // Half of one countdown step, so the video is still well short of its reward when it is
    // skipped.
    Frames(30);
    Button* skip = ButtonAt("HouseAdOverlay B", "Skip");
    ASSERT_NE(skip, nullptr);
    skip->Click();
    // The watched video above is allowed 60 frames to deliver its reward. Waiting as long here
    // shows that the reward is withheld and not merely late.
    Frames(60);
    EXPECT_FALSE(Exists("HouseAdOverlay B"));
    EXPECT_TRUE(rewards.empty());
    EXPECT_FALSE(ui->isShowing(POP_UP::reward));
    EXPECT_TRUE(Log::Contains("Video was skipped - Do NOT reward the player"));
    // A skipped video still reports its closing, so the game gets the same pair of events as for
    // one watched to the end.
    EXPECT_EQ(adEvents, (std::vector<std::string>{"opening", "closed"}));
    // B prepares its next video by itself.
    Frames(35);
    EXPECT_TRUE(houseB->IsRewardedVideoReady());
}

// Escape (a phone's back button) closes the poster as its X does and skips a video, which then
// grants nothing.
TEST_F(DesktopTest, EscapeClosesThePosterAndSkipsTheVideo) {
    InstallHouseAds();
    StartGame();
    Frames(45);
    ads->ShowFullAds();
    Frames(2);
    ASSERT_TRUE(Exists("HouseAdOverlay A"));
    backend.PressKey(Key::Escape);
    Frames(3);
    EXPECT_FALSE(Exists("HouseAdOverlay A"));
    EXPECT_EQ(adEvents, (std::vector<std::string>{"opening", "closed"}));

    // The poster came from network A and the video comes from B, so Escape is tried on both kinds
    // of overlay within one run of the game.
    ads->WatchRewardedVideo(REWARED_VIDEO::gift_2);
    Frames(30);
    ASSERT_TRUE(Exists("HouseAdOverlay B"));
    backend.PressKey(Key::Escape);
    // The same 60 frames as after the Skip button, to leave time for a reward that must not come.
    Frames(60);
    EXPECT_FALSE(Exists("HouseAdOverlay B"));
    EXPECT_TRUE(rewards.empty()) << "skipped, so no reward";
}

TEST_F(DesktopTest, HouseNetworksFollowTheirSettingsWords) {
    // The columns are the settings text, then banner, interstitial and video fill, then whether a
    // video fails to show, then the load time in frames. In "nointerstitial, videofail" the space
    // after the comma does no harm, and the video still fills: it loads and fails only when shown.
    // The word "slow" raises 30 frames to 300, and an unknown word changes nothing.
    const std::vector<std::tuple<std::string, bool, bool, bool, bool, int>> cases = {
        {"", true, true, true, false, 30},
        {"novideo", true, true, false, false, 30},
        {"nointerstitial, videofail", true, false, true, true, 30},
        {"nobanner,slow", false, true, true, false, 300},
        {"nonsense", true, true, true, false, 30},
    };
    for (const auto& [words, banner, interstitial, video, fails, frames] : cases) {
        Settings::SetString("HouseAds.A", words);
        // The empty base configuration is what a word changes; a field that no word touches keeps
        // the base's value. The setting is overwritten on each pass, so no words carry over from
        // the row before.
        const HouseAdConfig c = HouseAdConfig::FromSettings("HouseAds.A", {});
        EXPECT_EQ(std::make_tuple(c.fillBanner, c.fillInterstitial, c.fillRewardedVideo, c.videoFailsToShow, c.loadFrames),
                  std::make_tuple(banner, interstitial, video, fails, frames))
            << words;
    }
}

TEST_F(DesktopTest, HouseVideoThatFailsToStartOnlyLogsAndGivesTheAudioBack) {
    HouseAdConfig b;
    // The video still loads and reports itself ready. It fails only at the moment of showing,
    // which is a different path from having no video to offer.
    b.videoFailsToShow = true;
    InstallHouseAds({}, b);
    StartGame();
    Frames(45);
    ads->WatchRewardedVideo(REWARED_VIDEO::gift_1);
    Frames(3);
    EXPECT_FALSE(Exists("HouseAdOverlay B"));
    EXPECT_TRUE(Log::Contains("Video failed to show"));
    // The failed video still reports opening and closed. The sound is muted on the one and
    // returned on the other, so losing the second event would leave the game silent.
    EXPECT_EQ(adEvents, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_EQ(SoundVolume(), 1.f);
}

TEST_F(DesktopTest, NetworkAWithoutFillLeavesInterstitialsToB) {
    HouseAdConfig a;
    // A is installed and simply has no interstitial to give. The fallback is decided when the
    // advert is asked for, not by a missing network.
    a.fillInterstitial = false;
    InstallHouseAds(a);
    StartGame();
    Frames(45);
    ads->ShowFullAds();  // prefers A, has none: B's poster
    Frames(2);
    EXPECT_TRUE(Exists("HouseAdOverlay B"));
    EXPECT_FALSE(Exists("HouseAdOverlay A"));
    ButtonAt("HouseAdOverlay B", "Close")->Click();
    Frames(2);
    EXPECT_TRUE(adEvents.empty());  // B's plain advert reports nothing
}

TEST_F(DesktopTest, ServicesSettingPicksTheSetAndHeadlessRunsNeverGetTheDesktopOnes) {
    // The columns are the setting, whether the run is headless, and the expected choice. An empty
    // or unknown word means Desktop in a windowed run. A headless run turns "" and "desktop" into
    // Scripted but respects "none".
    const std::vector<std::tuple<std::string, bool, ServiceChoice>> cases = {
        {"", false, ServiceChoice::Desktop},          {"desktop", false, ServiceChoice::Desktop},
        {"scripted", false, ServiceChoice::Scripted}, {"none", false, ServiceChoice::None},
        {"bogus", false, ServiceChoice::Desktop},     {"", true, ServiceChoice::Scripted},
        {"desktop", true, ServiceChoice::Scripted},   {"none", true, ServiceChoice::None},
    };
    for (const auto& [value, headless, expected] : cases) {
        Settings::SetString(kServicesSettingKey, value);
        EXPECT_EQ(ChosenServices(headless), expected) << value << (headless ? " headless" : "");
    }
}

TEST_F(DesktopTest, DesktopSetIsInstalledWithTheShopsPacksAndRemovedWhole) {
    // Installed before StartGame, so the purchase manager finds a store when it starts and can be
    // initialised two frames later.
    InstallDesktopServices();
    ASSERT_NE(PlatformServices::adNetwork(AdNetworkSlot::A), nullptr);
    ASSERT_NE(PlatformServices::adNetwork(AdNetworkSlot::B), nullptr);
    ASSERT_NE(PlatformServices::gameService(), nullptr);
    ASSERT_NE(PlatformServices::shareSheet(), nullptr);
    StoreService* store = PlatformServices::store();
    ASSERT_NE(store, nullptr);
    StartGame();
    Frames(2);
    ASSERT_TRUE(iap->IsInitialized());
    // A pack in the game's configuration that the store does not know could not be bought, so the
    // two lists are checked against each other by store id.
    for (const auto& pack : data->LIST_IAP_CONFIG_FILE) EXPECT_NE(store->FindProduct(pack->strIdOfStore), nullptr);
    EXPECT_EQ(store->FindProduct(data->GetIAPConfigFile(KIND_OF_IAP::pack_2)->strIdOfStore)->price, "$4.99");
    // The engine is reset before the services are removed, so the running game goes first and the
    // services it was using go after it.
    Engine::Get().Reset();
    RemovePlatformServices();
    EXPECT_EQ(PlatformServices::store(), nullptr);
    EXPECT_EQ(PlatformServices::adNetwork(AdNetworkSlot::A), nullptr);
}

// Adds a sandbox store with its dialog to the desktop fixture. The purchase tests differ mainly in
// how the dialog is answered and in what the store keeps on disk.
class SandboxStoreTest : public DesktopTest {
protected:
    // Call this before StartGame. It takes the packs from Shipped() and builds one product for
    // each, in the same order. A second call replaces the store with a new one on the same pending
    // file, which is how a restart is played.
    void InstallSandbox(SandboxStoreConfig config = {}) {
        std::vector<SandboxProduct> catalogue;
        for (const auto& pack : Shipped()->LIST_IAP_CONFIG_FILE)
            catalogue.push_back({pack->strIdOfStore, pack->strProductName, "$0.99", "icons/pack_1", "+gems"});
        // The second product, which is pack_2, gets a price of its own. The dialog test can then
        // tell that the price shown belongs to the pack bought; with "$0.99" throughout, a mix-up
        // would pass.
        catalogue[1].price = "$4.99";
        sandbox = std::make_unique<SandboxStore>(catalogue, config, PendingFile());
        sandbox->SetDialog(ShowStoreDialog);
        PlatformServices::SetStore(sandbox.get());
    }
    // The file exists only while a purchase waits to be processed, so the tests use its presence
    // as the sign of an unfinished purchase.
    std::string PendingFile() const { return (root / "data" / "sandbox_store.json").string(); }
    std::unique_ptr<SandboxStore> sandbox;
};

TEST_F(SandboxStoreTest, DialogNamesThePackAndPriceAndBuyCreditsIt) {
    InstallSandbox();
    StartGame();
    Frames(2);
    ASSERT_TRUE(iap->IsInitialized());
    // Read after the start and before the purchase, so the checks measure this purchase alone and
    // not whatever the player began with.
    const int gems = data->thisPlayerData.iGem;
    iap->BuyProduct(KIND_OF_IAP::pack_2);
    ASSERT_TRUE(Exists(kStoreDialogName));
    EXPECT_EQ(TextAt(kStoreDialogName, "Frame/Name"), data->GetIAPConfigFile(KIND_OF_IAP::pack_2)->strProductName);
    EXPECT_EQ(TextAt(kStoreDialogName, "Frame/Price/Text"), "$4.99");
    EXPECT_EQ(TextAt(kStoreDialogName, "Frame/Note"), "Test purchase: no money is taken.");
    Frames(10);
    EXPECT_EQ(data->thisPlayerData.iGem, gems);  // nothing until the player answers
    ButtonAt(kStoreDialogName, "Frame/Buy")->Click();
    Frames(3);
    EXPECT_FALSE(Exists(kStoreDialogName));
    EXPECT_EQ(data->thisPlayerData.iGem, gems + data->GetIAPConfigFile(KIND_OF_IAP::pack_2)->iValueToAdd);
    // The manager has credited the pack, so the store has nothing left to deliver. A file left
    // here would credit the gems again at the next start.
    EXPECT_FALSE(fs::exists(PendingFile()));
}

TEST_F(SandboxStoreTest, CancelFailsThePurchaseAsThePlayersCancel) {
    InstallSandbox();
    StartGame();
    Frames(2);
    const int gems = data->thisPlayerData.iGem;
    iap->BuyProduct(KIND_OF_IAP::pack_1);
    // Cancel is answered as a failed purchase with its own reason, and the gem count must be
    // exactly what it was.
    ButtonAt(kStoreDialogName, "Frame/Cancel")->Click();
    Frames(3);
    EXPECT_TRUE(Log::Contains("PurchaseFailureReason: UserCancelled"));
    EXPECT_EQ(data->thisPlayerData.iGem, gems);
}

TEST_F(SandboxStoreTest, InitialiseMadeToFailKeepsTheShopFromBuying) {
    Settings::SetString("SandboxStore", "initfail");
    // The failure is switched on through the settings text, as a person running the game would do
    // it, so the parsing of "initfail" is covered too.
    InstallSandbox(SandboxStoreConfig::FromSettings("SandboxStore"));
    StartGame();
    Frames(3);
    EXPECT_TRUE(Log::Contains("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
    iap->BuyProduct(KIND_OF_IAP::pack_1);
    // The manager turns the purchase down before the store is asked, so no dialog appears and the
    // refusal is found in the log.
    EXPECT_FALSE(Exists(kStoreDialogName));
    EXPECT_TRUE(Log::Contains("BuyProductID FAIL. Not initialized."));
}

TEST_F(SandboxStoreTest, PendingPurchaseIsKeptOnDiskAndDeliveredAtTheNextStart) {
    InstallSandbox();
    StoreListener holdIt;
    // Answering Pending tells the store that the purchase has not been handled yet, so it must
    // keep it. The game is not started for this part; the test acts as the store's listener
    // itself.
    holdIt.onPurchase = [](const std::string&) { return PurchaseProcessing::Pending; };
    sandbox->Initialize({Shipped()->LIST_IAP_CONFIG_FILE[0]->strIdOfStore}, holdIt);
    Frames(1);
    ASSERT_TRUE(sandbox->initialized());
    sandbox->Purchase(Shipped()->LIST_IAP_CONFIG_FILE[0]->strIdOfStore);
    ButtonAt(kStoreDialogName, "Frame/Buy")->Click();
    Frames(2);
    EXPECT_TRUE(fs::exists(PendingFile()));
    // The next run: the manager credits it as soon as the store is up.
    sandbox.reset();
    InstallSandbox();
    // The purchase is already listed before Initialize is called: the file is read when the store
    // is built.
    EXPECT_EQ(sandbox->pendingPurchases().size(), 1u);
    StartGame();
    // Taken between the start and the first frames, because the waiting purchase is credited in
    // the two frames that follow. Read any later, the count would already include it.
    const int gems = data->thisPlayerData.iGem;
    Frames(2);
    EXPECT_EQ(data->thisPlayerData.iGem, gems + Shipped()->LIST_IAP_CONFIG_FILE[0]->iValueToAdd);
    EXPECT_FALSE(fs::exists(PendingFile()));
}

TEST_F(SandboxStoreTest, SecondPurchaseWhileTheDialogIsOpenIsRefused) {
    InstallSandbox();
    StartGame();
    Frames(2);
    iap->BuyProduct(KIND_OF_IAP::pack_1);
    // The second request fails by itself and leaves the first alone: the dialog still names
    // pack_1, and the later Buy credits pack_1's gems and nothing for pack_3.
    iap->BuyProduct(KIND_OF_IAP::pack_3);
    Frames(2);
    EXPECT_TRUE(Log::Contains("PurchaseFailureReason: ExistingPurchasePending"));
    EXPECT_EQ(TextAt(kStoreDialogName, "Frame/Name"), data->GetIAPConfigFile(KIND_OF_IAP::pack_1)->strProductName);
    const int gems = data->thisPlayerData.iGem;
    ButtonAt(kStoreDialogName, "Frame/Buy")->Click();
    Frames(2);
    EXPECT_EQ(data->thisPlayerData.iGem, gems + data->GetIAPConfigFile(KIND_OF_IAP::pack_1)->iValueToAdd);
}

// Runs the local leaderboard on a file in the test's own data folder, with the real popup as its
// presenter.
class LocalGameServiceTest : public DesktopTest {
protected:
    std::string BoardFile() const { return (root / "data" / LocalGameService::kFileName).string(); }
    // Each call gives a new service on the same file. Building another one is therefore the way to
    // check what was really saved.
    std::unique_ptr<LocalGameService> Service() {
        auto s = std::make_unique<LocalGameService>(BoardFile(), "levels");
        s->SetPresenter(ShowLeaderboardPopup);
        return s;
    }
};

TEST_F(LocalGameServiceTest, ProfileSignsInAndTheLevelWonReachesTheBoardAndItsPopup) {
    // Set before the service signs in, since the profile's name is the one that ends up on the
    // board.
    Settings::SetString("Profile", "Rook");
    auto service = Service();
    PlatformServices::SetGameService(service.get());
    StartGame();
    Frames(2);
    EXPECT_TRUE(Log::Contains("Login Sucess"));
    // The best score is neither first nor last: 3 is raised to 7, and the later 5 must not lower
    // it. One profile has one entry, so three reports leave a single row.
    for (const int level : {3, 7, 5}) gs->submitLeaderboardScore(level);
    Frames(2);
    EXPECT_TRUE(Log::Contains("Update Score Success"));
    const std::vector<LeaderboardEntry> entries = service->Entries(gs->leaderboardid);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "Rook");
    EXPECT_EQ(entries[0].score, 7);  // the best stays
    gs->showLeaderboard();
    ASSERT_TRUE(Exists(kLeaderboardPopupName));
    EXPECT_EQ(TextAt(kLeaderboardPopupName, "Frame/Row1/Name"), "Rook");
    EXPECT_EQ(TextAt(kLeaderboardPopupName, "Frame/Row1/Score"), "LEVEL 7");
    ButtonAt(kLeaderboardPopupName, "Frame/Close")->Click();
    Frames(1);
    EXPECT_FALSE(Exists(kLeaderboardPopupName));
}

TEST_F(LocalGameServiceTest, BoardIsKeptInTheDataFolderBestFirstAcrossProfiles) {
    // Each profile signs in through a service of its own, so an entry survives only if the next
    // service reads the file before adding to it. The frame after each call lets the answer
    // arrive.
    for (const auto& [name, score] : std::vector<std::pair<std::string, int>>{{"Ash", 4}, {"Bo", 9}, {"Cy", 4}}) {
        Settings::SetString("Profile", name);
        auto service = Service();
        service->SignIn({});
        Frames(1);
        service->ReportScore("levels", score, {});
        Frames(1);
    }
    auto reread = Service();
    const std::vector<LeaderboardEntry> entries = reread->Entries("levels");
    ASSERT_EQ(entries.size(), 3u);
    // Bo leads with 9. Ash and Cy tie at 4, and Ash, who reported first, stays ahead.
    EXPECT_EQ(entries[0].name, "Bo");
    EXPECT_EQ(entries[1].name, "Ash");
    EXPECT_EQ(entries[2].name, "Cy");
    ASSERT_TRUE(Files::WriteAll(BoardFile(), "{ not json"));
    EXPECT_TRUE(Service()->Entries("levels").empty());  // an unreadable board starts empty
}

TEST_F(LocalGameServiceTest, SignedOutScoreIsRefused) {
    Settings::SetString("LocalGameService", "signinfail");
    auto service = Service();
    PlatformServices::SetGameService(service.get());
    StartGame();
    Frames(2);
    EXPECT_TRUE(Log::Contains("Login failed"));
    // Starts as true, so the false expected below can come only from the callback. A callback that
    // is never called fails the test too.
    bool answered = true;
    service->ReportScore("levels", 3, [&](bool ok) { answered = ok; });
    Frames(1);
    EXPECT_FALSE(answered);
    // A refused score must not even create the board file.
    EXPECT_FALSE(fs::exists(BoardFile()));
}

TEST_F(DesktopTest, ShareSheetOpensTheFoldersUrlAndShowsTheNotice) {
    DesktopShareSheet sheet;
    sheet.SetNotice(ShowShareNotice);
    // The space in the folder's name is deliberate: it has to appear as %20 in the address, which
    // is checked below.
    const fs::path folder = root / "cache dir";
    fs::create_directories(folder);
    const std::string file = (folder / "screenshot.png").string();
    // The file does not exist yet. The sheet checks for it first and opens nothing, so the single
    // link counted later belongs to the second call.
    sheet.Share(file, "Share Via", "text");
    EXPECT_TRUE(backend.linksOpened.empty());  // no file, nothing opened
    ASSERT_TRUE(Files::WriteAll(file, "png"));
    sheet.Share(file, "Share Via", "Can you beat my score!!! https://x.example");
    ASSERT_EQ(backend.linksOpened.size(), 1u);
    EXPECT_EQ(backend.linksOpened[0], DesktopShareSheet::FolderUrl(folder.string()));
    EXPECT_EQ(backend.linksOpened[0].rfind("file://", 0), 0u);
    EXPECT_NE(backend.linksOpened[0].find("cache%20dir"), std::string::npos);
    EXPECT_TRUE(Exists(ShareNotice::kObjectName));
    EXPECT_EQ(TextAt(ShareNotice::kObjectName, "Note/Title"), "SCREENSHOT SAVED - FOLDER OPENED");
    // Nobody clicks the notice; it takes itself down within these 320 frames.
    Frames(320);
    EXPECT_FALSE(Exists(ShareNotice::kObjectName));
}

// In a browser the picture is downloaded: no folder to open, and the notice says where it went.
TEST_F(DesktopTest, ShareSheetInABrowserDownloadsThePictureAndSaysSo) {
    // Makes the test backend take files as a browser does. The sheet then offers the file itself
    // and opens no link.
    backend.offersFiles = true;
    DesktopShareSheet sheet;
    sheet.SetNotice(ShowShareNotice);
    const fs::path file = root / "screenshot.png";
    ASSERT_TRUE(Files::WriteAll(file.string(), "png"));
    sheet.Share(file.string(), "Share Via", "text");
    EXPECT_TRUE(backend.linksOpened.empty());
    ASSERT_EQ(backend.filesOffered.size(), 1u);
    EXPECT_EQ(backend.filesOffered[0], file.string());
    EXPECT_EQ(TextAt(ShareNotice::kObjectName, "Note/Title"), "SCREENSHOT DOWNLOADED");
    // The notice gives the bare file name, since a path inside the browser's own storage would
    // mean nothing to the player.
    EXPECT_EQ(TextAt(ShareNotice::kObjectName, "Note/Path"), "screenshot.png");
}

}  // namespace
}  // namespace lb::test
