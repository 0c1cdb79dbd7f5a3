/*
 * Tests in-app purchases end to end against a scripted store: starting it, buying, crediting gems,
 * saving, and completing or keeping a purchase. Each test sets up the store, starts the game,
 * steps frames by hand because the store answers on later frames, then compares the gem balance,
 * the store's records and the log. The rule running through them is that a purchase is completed
 * with the store only after its gems are saved, so a failed save leaves it pending for another
 * delivery.
 */
#include <memory>
#include <string>
#include <vector>

#include "ServicesFixture.h"

namespace lb::test {
namespace {

class PurchaseTest : public ServicesTest {
protected:
    // The scripted services go in after the base SetUp, which clears the platform services, and
    // before any test starts the game.
    void SetUp() override {
        ServicesTest::SetUp();
        InstallScripted();
    }
    // Runs one frame in StartGame and two more, by which time the store has answered, then records
    // the balance later credits are measured from.
    void StartReady() {
        StartGame();
        Frames(2);
        ASSERT_TRUE(iap->IsInitialized());
        gems = data->thisPlayerData.iGem;
    }
    // Reads the balance back from the saved data, not from memory; -1 means no save could be read.
    int SavedGems() {
        std::optional<ThePlayerData> saved = data->DeserialzerPlayerData();
        return saved ? saved->iGem : -1;
    }
    // The pack must be listed, as the lookup's result is dereferenced unchecked.
    const std::string& StoreId(KIND_OF_IAP pack) const { return data->GetIAPConfigFile(pack)->strIdOfStore; }
    int gems = 0;
};

TEST_F(PurchaseTest, StoreIsStartedOnceWithEveryPackInListOrder) {
    StartGame();
    Frames(2);
    std::string expected = "Initialize ";
    // Joins the ids with commas but no leading one: three ids a, b, c give "Initialize a,b,c".
    for (size_t i = 0; i < data->LIST_IAP_CONFIG_FILE.size(); ++i)
        expected += (i ? "," : "") + data->LIST_IAP_CONFIG_FILE[i]->strIdOfStore;
    EXPECT_EQ(store.calls, (std::vector<std::string>{expected}));
    EXPECT_TRUE(Log::Contains("OnInitialized: PASS"));
    EXPECT_EQ(iap->m_StoreController, &store);
}

TEST_F(PurchaseTest, ConfirmedPackCreditsItsGemsSavesAndRefreshesTheBoards) {
    StartReady();
    const ShopData* pack = data->GetIAPConfigFile(KIND_OF_IAP::pack_2);
    iap->BuyProduct(KIND_OF_IAP::pack_2);
    EXPECT_TRUE(Log::Contains("Purchasing product asychronously: '" + pack->strIdOfStore + "'"));
    EXPECT_EQ(data->thisPlayerData.iGem, gems);  // only once the store confirms
    Frames(2);
    EXPECT_EQ(data->thisPlayerData.iGem, gems + pack->iValueToAdd);
    EXPECT_EQ(SavedGems(), gems + pack->iValueToAdd);
    EXPECT_EQ(boardUpdates, 1);
    EXPECT_EQ(store.completed, (std::vector<std::string>{pack->strIdOfStore}));
    EXPECT_TRUE(store.pendingPurchases().empty());
}

TEST_F(PurchaseTest, APurchaseThatCannotBeSavedStaysWithTheStore) {
    StartReady();
    const ShopData* pack = data->GetIAPConfigFile(KIND_OF_IAP::pack_4);
    // Set after StartReady, so the start itself runs without the fault.
    Files::writeFaultForTest = [](size_t) { return false; };  // the disk is full
    iap->BuyProduct(KIND_OF_IAP::pack_4);
    Frames(2);
    EXPECT_EQ(data->thisPlayerData.iGem, gems);  // not credited as if it were kept
    EXPECT_TRUE(store.completed.empty());
    EXPECT_EQ(store.pendingPurchases().size(), 1u);
    EXPECT_EQ(boardUpdates, 0);
    EXPECT_EQ(data->saveProblem(), "no space left on device");

    // With room again, the store's next delivery credits it once.
    Files::writeFaultForTest = nullptr;
    store.DeliverPurchase(pack->strIdOfStore);
    Frames(2);
    EXPECT_EQ(data->thisPlayerData.iGem, gems + pack->iValueToAdd);
    EXPECT_EQ(SavedGems(), gems + pack->iValueToAdd);
    // A single entry shows that the failed attempt was not completed as well.
    EXPECT_EQ(store.completed, (std::vector<std::string>{pack->strIdOfStore}));
}

TEST_F(PurchaseTest, PurchaseOfAProductNoPackListsIsCompletedWithoutCredit) {
    StartReady();
    store.DeliverPurchase("lastbarricade.gems.retired");
    Frames(2);
    EXPECT_EQ(store.completed, (std::vector<std::string>{"lastbarricade.gems.retired"}));
    EXPECT_EQ(data->thisPlayerData.iGem, gems);
    EXPECT_EQ(boardUpdates, 0);
}

TEST_F(PurchaseTest, TwoPacksWithOneStoreIdCreditTheFirstInTheList) {
    StartGame();
    // Edits a copy, so the definition the list pointed to keeps its own id and value.
    auto twin = std::make_shared<ShopData>(*data->LIST_IAP_CONFIG_FILE[3]);
    twin->strIdOfStore = StoreId(KIND_OF_IAP::pack_1);
    // Crediting the twin by mistake would add 777 instead of pack_1's amount.
    twin->iValueToAdd = 777;
    data->LIST_IAP_CONFIG_FILE[3] = twin;
    // The list is changed before these frames, while the store has yet to answer, so StartReady
    // cannot be used here.
    Frames(2);
    gems = data->thisPlayerData.iGem;
    iap->BuyProductID(twin->strIdOfStore);
    Frames(2);
    EXPECT_EQ(data->thisPlayerData.iGem, gems + data->GetIAPConfigFile(KIND_OF_IAP::pack_1)->iValueToAdd);
    EXPECT_EQ(store.completed.size(), 1u);
}

TEST_F(PurchaseTest, BuyingBeforeTheStoreIsReadyIsDroppedWithALogLine) {
    StartGame();
    ASSERT_FALSE(iap->IsInitialized());  // the store answers next frame
    gems = data->thisPlayerData.iGem;
    iap->BuyProduct(KIND_OF_IAP::pack_1);
    EXPECT_TRUE(Log::Contains("BuyProductID FAIL. Not initialized."));
    // Gives a wrongly queued purchase time to reach the store.
    Frames(3);
    EXPECT_EQ(store.calls.size(), 1u);  // only the initialise
    EXPECT_EQ(data->thisPlayerData.iGem, gems);
}

TEST_F(PurchaseTest, FailedInitialiseIsLoggedAndNeverRetried) {
    // Must be set before the start, which is when the store is initialised.
    store.initFailure = StoreInitFailure::AppNotKnown;
    StartGame();
    // Long enough for a retry to show up as a second call.
    Frames(30);
    EXPECT_TRUE(Log::Contains("OnInitializeFailed InitializationFailureReason:AppNotKnown"));
    EXPECT_FALSE(iap->IsInitialized());
    EXPECT_EQ(store.calls.size(), 1u);
    iap->BuyProduct(KIND_OF_IAP::pack_1);
    EXPECT_TRUE(Log::Contains("BuyProductID FAIL. Not initialized."));
}

TEST_F(PurchaseTest, UnknownOrUnavailableProductIsNotPurchased) {
    store.unavailableProducts = {"lastbarricade.gems.pack_5"};
    StartReady();
    for (const std::string id : {"lastbarricade.gems.pack_5", "lastbarricade.gems.none"}) {
        // Without this, the second id could pass on the line logged for the first.
        Log::ClearMemory();
        iap->BuyProductID(id);
        EXPECT_TRUE(Log::Contains(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"))
            << id;
    }
    // The one call is the initialise, so neither id reached the store.
    EXPECT_EQ(store.calls.size(), 1u);
}

TEST_F(PurchaseTest, CancelledPurchaseIsOnlyLogged) {
    store.purchaseFailure = PurchaseFailure::UserCancelled;
    StartReady();
    iap->BuyProduct(KIND_OF_IAP::pack_3);
    Frames(2);
    EXPECT_TRUE(Log::Contains("OnPurchaseFailed: FAIL. Product: '" + StoreId(KIND_OF_IAP::pack_3) +
                              "', PurchaseFailureReason: UserCancelled"));
    EXPECT_EQ(data->thisPlayerData.iGem, gems);
    EXPECT_EQ(boardUpdates, 0);
}

TEST_F(PurchaseTest, PurchaseLeftFromAnEarlierRunIsCreditedAtStart) {
    // Delivered before the game exists, so the id comes from the shipped definitions; `data` is
    // still null here.
    store.DeliverPurchase(Shipped()->LIST_IAP_CONFIG_FILE[0]->strIdOfStore);
    StartGame();
    // Read after the first frame but before the store's answer, so the credit falls within the
    // next two frames.
    gems = data->thisPlayerData.iGem;
    Frames(2);
    EXPECT_EQ(data->thisPlayerData.iGem, gems + data->GetIAPConfigFile(KIND_OF_IAP::pack_1)->iValueToAdd);
    EXPECT_EQ(store.completed.size(), 1u);
}

TEST_F(PurchaseTest, RestoreIsRefusedOnADesktopStore) {
    StartReady();
    iap->RestorePurchases();
    EXPECT_TRUE(Log::Contains(std::string("RestorePurchases FAIL. Not supported on this platform. Current = ") +
                              InAppPurchaseManager::CurrentPlatform()));
}

TEST_F(PurchaseTest, ManagerGoneLeavesTheStoresLaterCallbacksUnanswered) {
    StartReady();
    GameObject::Destroy(iap->gameObject);
    // Lets the destruction take effect before the instance is checked.
    Frames(1);
    EXPECT_EQ(InAppPurchaseManager::Instance, nullptr);
    store.DeliverPurchase(StoreId(KIND_OF_IAP::pack_1));
    Frames(2);
    EXPECT_TRUE(store.completed.empty());
    EXPECT_EQ(store.pendingPurchases().size(), 1u);  // kept for the next start
}

}  // namespace
}  // namespace lb::test
