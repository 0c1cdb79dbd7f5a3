// The reward popup and the grants: victory gems from the defense line, doubling, and what every
// reward kind adds to the record.
#include <set>

#include "TitleLevelFixture.h"
#include "core/ScopedSubscription.h"
#include "core/TheEventManager.h"
#include "progress/RewardData.h"
#include "progress/SuData.h"
#include "screens/VictoryReward.h"

namespace lb::test {
namespace {

class RewardTest : public TitleLevelTest {
protected:
    void SetUp() override {
        TitleLevelTest::SetUp();
        StartOn(SCENE::Menu);
    }
    void TearDown() override {
        RewardData::factorDefense = nullptr;
        TitleLevelTest::TearDown();
    }
    // Shows the reward popup for `reward` as every caller does.
    VictoryReward* Show(REWARD reward) {
        Ui()->ShowPopup(POP_UP::reward);
        VictoryReward::SetReward(TheDataManager::Instance->GetReward(reward));
        return VictoryReward::Instance;
    }
    int Support(SUPPORT s) { return Record().GetSupport(s)->iCurrentValue; }
};

struct DefenseCase {
    float factor;
    int gems;
};

class VictoryGemTest : public RewardTest, public ::testing::WithParamInterface<DefenseCase> {};

TEST_P(VictoryGemTest, PaysTheDefenseLinesShareOfTheBaseAndNeverUnderTen) {
    RewardData victory;
    victory.eReward = REWARD::victory_gem_normal;
    victory.iValue = 100;
    const float f = GetParam().factor;
    RewardData::factorDefense = [f] { return f; };
    EXPECT_EQ(victory.GetVictoryGem(), GetParam().gems);
}

INSTANTIATE_TEST_SUITE_P(Line, VictoryGemTest,
                         ::testing::Values(DefenseCase{0.04f, 10}, DefenseCase{0.0f, 10}, DefenseCase{0.11f, 11},
                                           DefenseCase{0.55f, 55}, DefenseCase{1.0f, 100}));

TEST_F(RewardTest, VictoryGemsShowTheirAmountAndDoubleAfterTheVideo) {
    RewardData* victory = TheDataManager::Instance->GetReward(REWARD::victory_gem_easy);
    ASSERT_NE(victory, nullptr);
    const int saved = victory->iValue;
    victory->iValue = 100;
    RewardData::factorDefense = [] { return 0.55f; };
    ServiceHooks::isReadyRewardedVideoAd = [] { return true; };
    std::string watched;
    ServiceHooks::watchRewardedVideo = [&watched](const std::string& v) { watched = v; };

    VictoryReward* popup = Show(REWARD::victory_gem_easy);
    EXPECT_EQ(popup->txtContent->text, "Get +55 gems now! ");
    ASSERT_TRUE(popup->buX2Gem->gameObject->activeSelf());
    Tap(popup->buX2Gem);
    EXPECT_EQ(watched, "x2Gem");
    EXPECT_FALSE(popup->buX2Gem->gameObject->activeSelf());
    VictoryReward::GetX2Gem();  // the video was watched to the end
    EXPECT_EQ(popup->txtContent->text, "Get +110 gems now! ");
    const int gems = Record().iGem;
    Tap(popup->buReceive);
    EXPECT_EQ(Record().iGem, gems + 110);
    EXPECT_FALSE(Showing(POP_UP::reward));
    victory->iValue = saved;
}

TEST_F(RewardTest, WithoutAdvertsTheDoublingButtonStaysHidden) {
    VictoryReward* popup = Show(REWARD::victory_gem_nightmate);
    EXPECT_FALSE(popup->buX2Gem->gameObject->activeSelf());
    popup = Show(REWARD::ads_free_gem);
    EXPECT_FALSE(popup->buX2Gem->gameObject->activeSelf());
    EXPECT_EQ(popup->txtContent->text, TheDataManager::Instance->GetReward(REWARD::ads_free_gem)->strContent);
}

TEST_F(RewardTest, SettingARewardPostsItAndHidingRefreshesTheBoards) {
    std::vector<REWARD> got;
    int boards = 0;
    ScopedSubscription<REWARD> onGet(TheEventManager::OnGetReward, this, [&got](REWARD r) { got.push_back(r); });
    ScopedSubscription<> onBoard(TheEventManager::OnUpdatedBoard, this, [&boards] { ++boards; });
    Show(REWARD::check_in_d3_grenade);
    EXPECT_EQ(got, std::vector<REWARD>{REWARD::check_in_d3_grenade});
    Ui()->HidePopup(POP_UP::reward);
    EXPECT_GE(boards, 1);
}

TEST_F(RewardTest, AShownRewardIsGrantedOnceAtMost) {
    VictoryReward* popup = Show(REWARD::ads_free_gem);
    const int gems = Record().iGem;
    const int value = popup->REWARD->iValue;
    Tap(popup->buReceive);
    // Shown again with a reward that is missing: receiving must not pay the old one again.
    Ui()->ShowPopup(POP_UP::reward);
    VictoryReward::SetReward(nullptr);
    Tap(popup->buReceive);
    EXPECT_EQ(Record().iGem, gems + value);
}

// What each reward row of the game grants: gems and the four supports.
struct Grant {
    int gems = 0, grenade = 0, freeze = 0, poison = 0, bigBomb = 0;
    bool sound = true;
};

Grant Expected(const RewardData& r, int victoryGems) {
    const int v = r.iValue;
    Grant g;
    switch (r.eReward) {
        case REWARD::ads_free_gem: g.gems = v; return g;
        case REWARD::ads_gift_pack_1: g.grenade = 1; return g;
        case REWARD::ads_gift_pack_2: g.poison = g.freeze = 1; return g;
        case REWARD::ads_gift_pack_3: g.bigBomb = g.poison = g.grenade = 1; return g;
        case REWARD::ads_gift_pack_4: g.bigBomb = g.poison = g.freeze = g.grenade = 1; return g;
        case REWARD::victory_gem_easy:
        case REWARD::victory_gem_normal:
        case REWARD::victory_gem_nightmate: g.gems = victoryGems; return g;
        default: break;
    }
    const int value = static_cast<int>(r.eReward);
    if (value >= 5 && value <= 16) {
        g.sound = false;
        return g;
    }
    const int day = value - static_cast<int>(REWARD::check_in_d1_gem) + 1;
    static const std::set<int> grenades{3, 7, 13, 20, 23, 29, 32}, freezes{5, 9, 14, 21, 26}, bombs{8, 11, 31},
        poisons{16, 27, 35};
    if (grenades.count(day)) g.grenade = v;
    else if (freezes.count(day)) g.freeze = v;
    else if (bombs.count(day)) g.bigBomb = v;
    else if (poisons.count(day)) g.poison = v;
    else g.gems = v;
    return g;
}

TEST_F(RewardTest, EveryRewardKindGrantsWhatItsRowSays) {
    RewardData::factorDefense = [] { return 0.5f; };
    const auto& rewards = TheDataManager::Instance->LIST_REWARD;
    ASSERT_EQ(static_cast<int>(rewards.size()), EnumCount<REWARD>());
    for (const auto& r : rewards) {
        SCOPED_TRACE(std::string(EnumName(r->eReward)));
        const Grant want = Expected(*r, r->GetVictoryGem());
        const int gems = Record().iGem, grenade = Support(SUPPORT::grenade), freeze = Support(SUPPORT::freeze),
                  poison = Support(SUPPORT::poison), bomb = Support(SUPPORT::big_bomb);
        audio.Clear();
        VictoryReward* popup = Show(r->eReward);
        audio.Clear();
        Tap(popup->buReceive);
        EXPECT_EQ(Record().iGem - gems, want.gems);
        EXPECT_EQ(Support(SUPPORT::grenade) - grenade, want.grenade);
        EXPECT_EQ(Support(SUPPORT::freeze) - freeze, want.freeze);
        EXPECT_EQ(Support(SUPPORT::poison) - poison, want.poison);
        EXPECT_EQ(Support(SUPPORT::big_bomb) - bomb, want.bigBomb);
        EXPECT_EQ(Played("ui_purchase"), want.sound);
        // Every grant is saved at once.
        const auto saved = TheDataManager::Instance->DeserialzerPlayerData();
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->iGem, Record().iGem);
    }
}

TEST_F(RewardTest, GiftPackTwoIgnoresItsAmount) {
    RewardData pack;
    pack.eReward = REWARD::ads_gift_pack_2;
    pack.iValue = 7;
    const int poison = Support(SUPPORT::poison), freeze = Support(SUPPORT::freeze);
    pack.GetReward();
    EXPECT_EQ(Support(SUPPORT::poison), poison + 1);
    EXPECT_EQ(Support(SUPPORT::freeze), freeze + 1);
}

TEST_F(RewardTest, AValueOutsideTheListGrantsNothingButSaves) {
    RewardData odd;
    odd.eReward = static_cast<REWARD>(99);
    odd.iValue = 50;
    const int gems = Record().iGem;
    Record().iCurrentLevel = 9;  // a change that only the save can carry to the file
    odd.GetReward();
    EXPECT_EQ(Record().iGem, gems);
    const auto saved = TheDataManager::Instance->DeserialzerPlayerData();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->iCurrentLevel, 9);
}

}  // namespace
}  // namespace lb::test
