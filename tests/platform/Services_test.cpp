#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/MainThreadQueue.h"
#include "platform/PlatformServices.h"
#include "platform/headless/ScriptedAdNetwork.h"
#include "platform/headless/ScriptedGameService.h"
#include "platform/headless/ScriptedShareSheet.h"
#include "platform/headless/ScriptedStore.h"

namespace lb::test {
namespace {

using Log = std::vector<std::string>;

class ServicesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MainThreadQueue::Get().Clear();
        PlatformServices::Clear();
    }
    void TearDown() override {
        // Listener callbacks capture the fixture by pointer. One left in the queue would run
        // against a destroyed fixture in a later test, so the queue is emptied while the fixture
        // still exists.
        MainThreadQueue::Get().Clear();
        PlatformServices::Clear();
        EngineTest::TearDown();
    }
    // "<frame> <event>" for every callback, to check both order and timing.
    void Note(const std::string& what) { events.push_back(std::to_string(Time::frameCount()) + " " + what); }
    // The ad format is dropped from every line, so a test that mixed formats could not tell them
    // apart in the log. The reason is kept for a failed load but not for a failed show.
    AdListener Listening() {
        AdListener l;
        l.onLoaded = [this](AdFormat) { Note("loaded"); };
        l.onFailedToLoad = [this](AdFormat, const std::string& why) { Note("failed to load: " + why); };
        l.onOpened = [this](AdFormat) { Note("opened"); };
        l.onClosed = [this](AdFormat) { Note("closed"); };
        l.onRewarded = [this](AdFormat) { Note("rewarded"); };
        l.onSkipped = [this](AdFormat) { Note("skipped"); };
        l.onFailedToShow = [this](AdFormat, const std::string&) { Note("failed to show"); };
        return l;
    }
    // Needs start to be set first. With start at 10, At(1, "loaded") gives "11 loaded", the same
    // text Note writes one frame later.
    std::string At(int framesFromStart, const char* what) const {
        return std::to_string(start + static_cast<uint64_t>(framesFromStart)) + " " + what;
    }
    Log events;
    uint64_t start = 0;
};

TEST_F(ServicesTest, QueuedCallbacksRunInALaterFrameInOrderUnlessCancelled) {
    MainThreadQueue& q = MainThreadQueue::Get();
    // Only the addresses matter: they are the keys by which Cancel finds what an owner has posted.
    int owner = 0, other = 0;
    start = Time::frameCount();
    q.Post(&owner, [&] {
        Note("first");
        // Posted while the queue is being run, so it waits for the following frame instead of
        // joining the current one: frame 2, not 1.
        q.Post(&owner, [&] { Note("posted by first"); });
    });
    q.Post(&other, [&] { Note("cancelled"); });
    q.Post(&owner, [&] { Note("third frame"); }, 3);
    // Posted after the entry delayed by 3 frames but due before it. The due frame decides first,
    // and posting order only settles entries due in the same frame.
    q.Post(&owner, [&] { Note("second"); });
    q.Cancel(&other);
    EXPECT_TRUE(events.empty());  // never inside the call
    Frames(3);
    EXPECT_EQ(events, (Log{At(1, "first"), At(1, "second"), At(2, "posted by first"), At(3, "third frame")}));
    EXPECT_EQ(q.pending(), 0u);
}

TEST_F(ServicesTest, InterstitialLoadsNextFrameAndIsUsedUpByItsShow) {
    ScriptedAdNetwork net;
    net.SetListener(Listening());
    net.Initialize("app");
    start = Time::frameCount();
    net.LoadInterstitial("unit-i", {"device-1"});
    EXPECT_FALSE(net.IsInterstitialReady());
    Frames(1);
    EXPECT_TRUE(net.IsInterstitialReady());
    // Showing uses the ad up at once: it is no longer ready although "opened" is logged only in
    // the next frame.
    EXPECT_TRUE(net.ShowInterstitial());
    EXPECT_TRUE(net.showing());
    EXPECT_FALSE(net.IsInterstitialReady());
    EXPECT_FALSE(net.ShowInterstitial());  // nothing left to show
    Frames(3);
    EXPECT_FALSE(net.showing());
    EXPECT_EQ(events, (Log{At(1, "loaded"), At(2, "opened"), At(3, "closed")}));
    // The refused second show is recorded in calls but not counted as a show, hence one show
    // against two ShowInterstitial lines.
    EXPECT_EQ(net.shows(AdFormat::Interstitial), 1);
    EXPECT_EQ(net.calls, (Log{"Initialize app", "LoadInterstitial unit-i test=device-1", "ShowInterstitial",
                              "ShowInterstitial"}));

    net.fillInterstitial = false;
    net.LoadInterstitial("unit-i", {});
    Frames(1);
    // 1 frame for the first load, 3 for the show and 1 for this load make frame 5.
    EXPECT_EQ(events.back(), At(5, "failed to load: no fill"));
    EXPECT_FALSE(net.IsInterstitialReady());
}

TEST_F(ServicesTest, RewardedVideoOutcomesArriveInOrder) {
    struct Case {
        ScriptedAdNetwork::VideoOutcome outcome;
        // The video opens 1 frame after the show and ends showFrames later, so with showFrames at
        // 2 it closes in frame 1 + 2 = 3. The reward or the skip comes before the close in that
        // same frame.
        Log expected;  // frames after the show
    };
    using O = ScriptedAdNetwork::VideoOutcome;
    const Case cases[] = {
        {O::Finished, {"1 opened", "3 rewarded", "3 closed"}},
        {O::Skipped, {"1 opened", "3 skipped", "3 closed"}},
        {O::Failed, {"1 failed to show"}},
    };
    for (const Case& c : cases) {
        ScriptedAdNetwork net;
        net.SetListener(Listening());
        net.videoOutcome = c.outcome;
        net.showFrames = 2;
        // Makes the video ready without a load, so no "loaded" line gets into the log.
        net.SetReady(AdFormat::RewardedVideo, true);
        events.clear();
        start = Time::frameCount();
        // True even for the outcome that fails: the return value only says the request was taken,
        // and the failure follows as a callback.
        EXPECT_TRUE(net.ShowRewardedVideo());
        // One frame more than the longest case needs, so that a stray late callback would show up
        // in the log.
        Frames(4);
        Log got;
        for (const std::string& e : events) {
            const auto space = e.find(' ');
            // Turns the absolute frame into one relative to the show: with start at 56, "57
            // opened" becomes "1 opened". The space stays with the event text.
            got.push_back(std::to_string(std::stoull(e.substr(0, space)) - start) + e.substr(space));
        }
        EXPECT_EQ(got, c.expected) << static_cast<int>(c.outcome);
        // A video that failed to show is used up as well.
        EXPECT_FALSE(net.IsRewardedVideoReady());
    }
}

TEST_F(ServicesTest, ANetworkThatReloadsByItselfIsReadyAgainAfterClosing) {
    ScriptedAdNetwork net;
    net.autoReload = true;
    net.SetReady(AdFormat::Interstitial, true);
    net.ShowInterstitial();
    Frames(1);
    EXPECT_FALSE(net.IsInterstitialReady());
    // The second frame is the one in which the ad closes, and the reload has already taken effect
    // by its end.
    Frames(1);
    EXPECT_TRUE(net.IsInterstitialReady());
}

TEST_F(ServicesTest, AServiceGoneBeforeItsCallbacksLeavesNothingBehind) {
    auto net = std::make_unique<ScriptedAdNetwork>();
    auto store = std::make_unique<ScriptedStore>();
    PlatformServices::SetAdNetwork(AdNetworkSlot::B, net.get());
    PlatformServices::SetStore(store.get());
    net->SetListener(Listening());
    net->SetReady(AdFormat::Interstitial, true);
    net->ShowInterstitial();
    store->Initialize({"gems"}, {});
    // Both services go away before a frame has run, with a show and an initialization still
    // unanswered. Their destruction has to empty their registry slots and withdraw what they
    // queued, or the frames below would run callbacks for objects that no longer exist.
    net.reset();
    store.reset();
    EXPECT_EQ(PlatformServices::adNetwork(AdNetworkSlot::B), nullptr);
    EXPECT_EQ(PlatformServices::store(), nullptr);
    EXPECT_EQ(MainThreadQueue::Get().pending(), 0u);
    Frames(3);
    EXPECT_TRUE(events.empty());
}

class StoreTest : public ServicesTest {
protected:
    // Hides the ad listener of the base fixture. The answer is copied into the purchase callback
    // and tells the store whether the purchase is finished or must be kept as pending.
    StoreListener Listening(PurchaseProcessing answer = PurchaseProcessing::Complete) {
        StoreListener l;
        l.onInitialized = [this] { Note("initialized"); };
        l.onInitializeFailed = [this](StoreInitFailure r) { Note(std::string("init failed ") + ToString(r)); };
        l.onPurchase = [this, answer](const std::string& id) {
            Note("purchased " + id);
            return answer;
        };
        l.onPurchaseFailed = [this](const std::string& id, PurchaseFailure r) {
            Note("failed " + id + " " + ToString(r));
        };
        return l;
    }
    ScriptedStore store;
};

TEST_F(StoreTest, PurchasesEndInOneAnswerEach) {
    // An unknown product is missing from the catalogue, so FindProduct gives null. An unavailable
    // one is found but marked as not for sale. Buying either fails with the same
    // ProductUnavailable.
    store.unknownProducts = {"ghost"};
    store.unavailableProducts = {"retired"};
    // No listener exists yet. The refusal is delivered a frame later, by which time Initialize has
    // supplied one, and it comes ahead of "initialized" because it was asked for first.
    store.Purchase("gems_1");  // before the store is ready
    start = Time::frameCount();
    store.Initialize({"gems_1", "retired", "ghost"}, Listening());
    EXPECT_FALSE(store.initialized());
    Frames(1);
    ASSERT_TRUE(store.initialized());
    EXPECT_NE(store.FindProduct("gems_1"), nullptr);
    EXPECT_EQ(store.FindProduct("ghost"), nullptr);
    EXPECT_FALSE(store.FindProduct("retired")->availableToPurchase);

    store.Purchase("gems_1");
    store.Purchase("retired");
    store.Purchase("ghost");
    Frames(1);
    // Applies to purchases made from here on; the three above have already been answered.
    store.purchaseFailure = PurchaseFailure::UserCancelled;
    store.Purchase("gems_1");
    Frames(1);
    EXPECT_EQ(events, (Log{At(1, "failed gems_1 PurchasingUnavailable"), At(1, "initialized"),
                           At(2, "purchased gems_1"), At(2, "failed retired ProductUnavailable"),
                           At(2, "failed ghost ProductUnavailable"), At(3, "failed gems_1 UserCancelled")}));
    // The cancelled second attempt adds nothing, so the product is listed once.
    EXPECT_EQ(store.completed, Log{"gems_1"});
}

TEST_F(StoreTest, APendingPurchaseComesAgainAtTheNextStartUntilCompleted) {
    store.Initialize({"gems_1"}, Listening(PurchaseProcessing::Pending));
    Frames(1);
    store.Purchase("gems_1");
    Frames(1);
    EXPECT_EQ(store.pendingPurchases(), Log{"gems_1"});
    EXPECT_TRUE(store.completed.empty());

    // Initializing the same store again plays the part of a restart. The purchase still pending is
    // handed to the new listener in the same frame as "initialized", and this time its answer
    // completes it.
    store.Initialize({"gems_1"}, Listening(PurchaseProcessing::Complete));  // the next run
    Frames(1);
    EXPECT_TRUE(store.pendingPurchases().empty());
    EXPECT_EQ(store.completed, Log{"gems_1"});
    EXPECT_EQ(events.size(), 4u);  // initialized, purchased, initialized, purchased again
}

TEST_F(StoreTest, AFailedStartReportsItsReason) {
    store.initFailure = StoreInitFailure::AppNotKnown;
    store.Initialize({"gems_1"}, Listening());
    Frames(2);
    // start is not set in this test, so the frame is counted back from now: two frames ran and the
    // failure came in the first.
    EXPECT_EQ(events, Log{std::to_string(Time::frameCount() - 1) + " init failed AppNotKnown"});
    EXPECT_FALSE(store.initialized());
}

TEST_F(ServicesTest, ScoresReachTheLeaderboardOnlyWhenSignedIn) {
    ScriptedGameService game;
    std::vector<bool> answers;
    game.ReportScore("board", 3, [&](bool ok) { answers.push_back(ok); });
    game.SignIn([&](bool ok) { answers.push_back(ok); });
    EXPECT_FALSE(game.signedIn());
    Frames(1);
    EXPECT_TRUE(game.signedIn());
    game.ReportScore("board", 4, [&](bool ok) { answers.push_back(ok); });
    game.ShowLeaderboard("board");
    Frames(1);
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
    ASSERT_EQ(game.scores.size(), 1u);
    // The score of 3 refused before sign-in is not kept and sent later; only the 4 arrives.
    EXPECT_EQ(game.scores[0].score, 4);
    EXPECT_EQ(game.leaderboardsShown, Log{"board"});

    ScriptedGameService refused;
    refused.signInSucceeds = false;
    refused.SignIn([&](bool ok) { answers.push_back(ok); });
    Frames(1);
    // The last answer so far was true, so a false here can only come from the refused sign-in.
    EXPECT_FALSE(answers.back());
    EXPECT_FALSE(refused.signedIn());
}

TEST_F(ServicesTest, ShareSheetNotesWhetherTheFileWasThere) {
    ScriptedShareSheet sheet;
    PlatformServices::SetShareSheet(&sheet);
    const auto file = std::filesystem::temp_directory_path() / ("lb_share_" + std::to_string(::getpid()) + ".png");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is shared.
    std::ofstream(file) << "png";
    PlatformServices::shareSheet()->Share(file.string(), "Share Via", "text link");
    std::filesystem::remove(file);
    // The same path once the file is gone: the sheet still records the share, but notes the file
    // as missing.
    sheet.Share(file.string(), "Share Via", "text link");
    ASSERT_EQ(sheet.shared.size(), 2u);
    EXPECT_TRUE(sheet.shared[0].fileExisted);
    EXPECT_EQ(sheet.shared[0].text, "text link");
    EXPECT_FALSE(sheet.shared[1].fileExisted);
}

}  // namespace
}  // namespace lb::test
