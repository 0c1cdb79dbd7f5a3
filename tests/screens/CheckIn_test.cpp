// The daily check-in: offered once a day from level selection, on the page of the day, claimed
// through the reward popup.
#include "TitleLevelFixture.h"
#include "core/ScopedSubscription.h"
#include "core/TheEventManager.h"
#include "platform/Log.h"
#include "progress/SuData.h"
#include "screens/CheckIn.h"
#include "screens/MainCode_LevelSelection.h"
#include "screens/VictoryReward.h"

namespace lb::test {
namespace {

// Two day counters are compared throughout. The record's iCurrentDay counts on without end, while
// the popup's iCurrentDay is the place on the 36-day track, so record day 36 is track day 0. Both
// are 0-based and the labels are 1-based. A page holds four days: track day 4 is page 4 / 4 + 1 =
// 2, slot 4 % 4 = 0, labelled "Day 5".
class CheckInTest : public TitleLevelTest {
protected:
    // Level selection opened by a player whose last claim was day `lastDay` (0-based, -1: none)
    // made yesterday; through the half-second wait.
    void VisitWith(int lastDay) {
        // The menu comes first, so that the record can be changed before level selection reads it.
        StartOn(SCENE::Menu);
        Record().iCurrentDay = lastDay;
        Record().iCheckInYear = kToday.year;
        Record().iCheckInMonth = kToday.month;
        // Yesterday is taken as the day number less one in the same month, so kToday must not be
        // the first of a month.
        Record().iCheckInDay = lastDay < 0 ? 0 : kToday.day - 1;
        Open(SCENE::LevelSelection);
        // Just past the half-second delay. The popup's pointer is taken after the wait and belongs
        // to this visit.
        Seconds(0.6f);
        checkIn = CheckIn::Instance;
    }
    // Not the opposite of Plain: a slot that is only partly changed, say with its ray on but its
    // scale still small, fails both. The scale is compared exactly, which works for a value that
    // is assigned and not accumulated.
    bool Highlighted(const Track& t) const {
        return t.objNote->activeSelf() && t.objRay->activeSelf() &&
               t.buGetReward->gameObject->transform.localScale.x == 1.1f && t.imaIcon->color == Color::White();
    }
    bool Plain(const Track& t) const {
        return !t.objNote->activeSelf() && !t.objRay->activeSelf() &&
               t.buGetReward->gameObject->transform.localScale.x == 0.98f && !(t.imaIcon->color == Color::White());
    }

    CheckIn* checkIn = nullptr;
};

TEST_F(CheckInTest, AFirstVisitOffersDayOneOnPageOneOfNineAfterHalfASecond) {
    StartOn(SCENE::Menu);
    Open(SCENE::LevelSelection);
    // Nothing after 0.4 s and the popup by 0.6 s puts the delay between the two.
    Seconds(0.4f);
    EXPECT_FALSE(Showing(POP_UP::check_in));
    Seconds(0.2f);
    ASSERT_TRUE(Showing(POP_UP::check_in));
    EXPECT_TRUE(Played("ui_wood_board"));
    checkIn = CheckIn::Instance;
    ASSERT_NE(checkIn, nullptr);
    // The record already stands on day 0 though nothing has been claimed: the offer itself moves
    // the day on.
    EXPECT_EQ(Record().iCurrentDay, 0);
    // 36 rewards at four to a page make the nine pages.
    EXPECT_EQ(checkIn->iTotalReward, 36);
    EXPECT_EQ(checkIn->txtCountPage->text, "1/9");
    ASSERT_EQ(checkIn->LIST_TRACK.size(), 4u);
    EXPECT_EQ(checkIn->LIST_TRACK[0].txtDay->text, "Day 1");
    EXPECT_TRUE(Highlighted(checkIn->LIST_TRACK[0]));
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(Plain(checkIn->LIST_TRACK[i])) << i;
    const RewardData* day1 = TheDataManager::Instance->GetReward(REWARD::check_in_d1_gem);
    EXPECT_EQ(checkIn->LIST_TRACK[0].txtValue->text, std::string("+").append(std::to_string(day1->iValue)));
}

TEST_F(CheckInTest, ASecondVisitTheSameDayShowsNothing) {
    StartOn(SCENE::Menu);
    Open(SCENE::LevelSelection);
    Seconds(0.6f);
    ASSERT_TRUE(Showing(POP_UP::check_in));
    Tap(CheckIn::Instance->buClose);
    Open(SCENE::LevelSelection);
    // Well past the half-second delay, so a popup that was merely late would have shown by now.
    Seconds(1.0f);
    EXPECT_FALSE(Showing(POP_UP::check_in));
    EXPECT_EQ(Record().iCurrentDay, 0);
}

TEST_F(CheckInTest, DayFiveOpensOnPageTwo) {
    // Index 3 is day 4, so index 4 is offered now, the first slot of page two.
    VisitWith(3);
    ASSERT_TRUE(Showing(POP_UP::check_in));
    EXPECT_EQ(checkIn->iCurrentDay, 4);
    EXPECT_EQ(checkIn->txtCountPage->text, "2/9");
    EXPECT_EQ(checkIn->LIST_TRACK[0].txtDay->text, "Day 5");
    EXPECT_TRUE(Highlighted(checkIn->LIST_TRACK[0]));
}

TEST_F(CheckInTest, AWeekAwayOffersOnlyTheNextDay) {
    StartOn(SCENE::Menu);
    Record().iCurrentDay = 2;
    Record().iCheckInYear = kToday.year;
    Record().iCheckInMonth = kToday.month;
    // VisitWith always writes yesterday, so the date is set by hand here. The seven days away
    // still move index 2 only to 3, not to 9. kToday must lie past the seventh of its month.
    Record().iCheckInDay = kToday.day - 7;
    Open(SCENE::LevelSelection);
    Seconds(0.6f);
    ASSERT_TRUE(Showing(POP_UP::check_in));
    EXPECT_EQ(CheckIn::Instance->iCurrentDay, 3);
    EXPECT_TRUE(Highlighted(CheckIn::Instance->LIST_TRACK[3]));
    EXPECT_EQ(CheckIn::Instance->LIST_TRACK[3].txtDay->text, "Day 4");
}

TEST_F(CheckInTest, PagesWrapAroundWithoutSound) {
    VisitWith(-1);
    // Opening the popup makes a sound of its own, which must not count against the page buttons.
    audio.Clear();
    Tap(checkIn->buBackPage);
    EXPECT_EQ(checkIn->txtCountPage->text, "9/9");
    // The last slot of page nine is index 8 * 4 + 3 = 35, labelled 36.
    EXPECT_EQ(checkIn->LIST_TRACK[3].txtDay->text, "Day 36");
    Tap(checkIn->buNextPage);
    EXPECT_EQ(checkIn->txtCountPage->text, "1/9");
    EXPECT_TRUE(audio.EffectNames().empty());
}

TEST_F(CheckInTest, ClaimingTheDayGoesThroughTheRewardPopup) {
    VisitWith(2);  // day 4: gems
    const int gems = Record().iGem;
    int hides = 0;
    // Only hides of the check-in are counted, since the reward popup closes in this test as well.
    // The lambda holds a reference to hides, so the subscription is declared after it and is
    // destroyed first.
    ScopedSubscription<POP_UP> hidden(TheEventManager::OnHidePopup, this, [&hides](POP_UP p) {
        if (p == POP_UP::check_in) ++hides;
    });
    // Index 1 on page one carries the label "Day 2", which is behind the offered day, so the press
    // leaves the check-in open.
    Tap(checkIn->LIST_TRACK[1].buGetReward);  // day 3: not today's
    EXPECT_TRUE(Showing(POP_UP::check_in));
    Tap(checkIn->LIST_TRACK[3].buGetReward);  // day 4
    EXPECT_FALSE(Showing(POP_UP::check_in));
    // The check-in gives way to the reward popup without raising OnHidePopup.
    EXPECT_EQ(hides, 0);
    EXPECT_TRUE(Log::Contains("Get reward me!"));
    ASSERT_TRUE(Showing(POP_UP::reward));
    const RewardData* day4 = TheDataManager::Instance->GetReward(REWARD::check_in_d4_gem);
    // The same RewardData object is expected, not merely an equal one.
    EXPECT_EQ(VictoryReward::Instance->REWARD, day4);
    EXPECT_EQ(VictoryReward::Instance->txtContent->text, day4->strContent);
    EXPECT_EQ(Record().iGem, gems);  // granted only on receive
    Tap(VictoryReward::Instance->buReceive);
    EXPECT_EQ(Record().iGem, gems + day4->iValue);
    EXPECT_FALSE(Showing(POP_UP::reward));
}

TEST_F(CheckInTest, ClosingForfeitsTheDayWithoutAnEvent) {
    VisitWith(-1);
    int hides = 0;
    // Here a hide of any popup counts, as nothing else is opened.
    ScopedSubscription<POP_UP> hidden(TheEventManager::OnHidePopup, this, [&hides](POP_UP) { ++hides; });
    Tap(checkIn->buClose);
    EXPECT_FALSE(Showing(POP_UP::check_in));
    EXPECT_EQ(hides, 0);
    EXPECT_TRUE(Played("ui_click_back"));
    // The day stays used up after closing, so it is not offered again.
    EXPECT_EQ(Record().iCurrentDay, 0);
}

TEST_F(CheckInTest, AfterDayThirtySixTheTrackStartsOver) {
    VisitWith(35);  // the claim makes it 36: day 1 of the next round
    ASSERT_TRUE(Showing(POP_UP::check_in));
    EXPECT_EQ(Record().iCurrentDay, 36);
    // 36 % 36 = 0, while the record keeps 36.
    EXPECT_EQ(checkIn->iCurrentDay, 0);
    EXPECT_EQ(checkIn->txtCountPage->text, "1/9");
    EXPECT_TRUE(Highlighted(checkIn->LIST_TRACK[0]));
    const int gems = Record().iGem;
    Tap(checkIn->LIST_TRACK[0].buGetReward);
    Tap(VictoryReward::Instance->buReceive);
    EXPECT_EQ(Record().iGem, gems + TheDataManager::Instance->GetReward(REWARD::check_in_d1_gem)->iValue);
}

// Round after round: the record's day keeps counting, the popup offers its place on the track.
struct LaterRound {
    int lastDay;    // the record's last claim, 0-based
    int trackDay;   // the track's day offered now, 0-based
    REWARD reward;  // what it hands to the reward popup
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the case in a failure
// message, so it must stay in the namespace of LaterRound.
void PrintTo(const LaterRound& c, std::ostream* os) { *os << "last claim " << c.lastDay << ", track day " << c.trackDay; }

// CheckInTest already derives from the GoogleTest base, so only the parameter interface is added.
// TestWithParam would bring in a second one.
class CheckInRoundTest : public CheckInTest, public ::testing::WithParamInterface<LaterRound> {};

TEST_P(CheckInRoundTest, EveryLaterClaimOffersItsDayOfTheTrack) {
    const LaterRound c = GetParam();
    VisitWith(c.lastDay);
    ASSERT_TRUE(Showing(POP_UP::check_in));
    EXPECT_EQ(Record().iCurrentDay, c.lastDay + 1);
    EXPECT_EQ(checkIn->iCurrentDay, c.trackDay);
    // For a last claim of 56 the record moves to 57, track day 57 - 36 = 21. That is page 21 / 4 +
    // 1 = 6, slot 21 % 4 = 1, label "Day 22".
    EXPECT_EQ(checkIn->txtCountPage->text, std::to_string(c.trackDay / 4 + 1) + "/9");
    const Track& slot = checkIn->LIST_TRACK[static_cast<size_t>(c.trackDay % 4)];
    EXPECT_TRUE(Highlighted(slot));
    EXPECT_EQ(slot.txtDay->text, "Day " + std::to_string(c.trackDay + 1));
    Tap(slot.buGetReward);
    ASSERT_TRUE(Showing(POP_UP::reward));
    EXPECT_EQ(VictoryReward::Instance->REWARD, TheDataManager::Instance->GetReward(c.reward));
}

// The cases cover the second round near its start, three days in a row where a grenade falls
// between gems, and 107, where 108 = 3 * 36 begins the fourth round. The suffix is 1-based, so 107
// is named after_day_108.
INSTANTIATE_TEST_SUITE_P(PastTheTrack, CheckInRoundTest,
                         ::testing::Values(LaterRound{36, 1, REWARD::check_in_d2_gem},
                                           LaterRound{40, 5, REWARD::check_in_d6_gem},
                                           LaterRound{56, 21, REWARD::check_in_d22_gem},
                                           LaterRound{57, 22, REWARD::check_in_d23_grenade},
                                           LaterRound{58, 23, REWARD::check_in_d24_gem},
                                           LaterRound{107, 0, REWARD::check_in_d1_gem}),
                         [](const auto& info) { return "after_day_" + std::to_string(info.param.lastDay + 1); });

}  // namespace
}  // namespace lb::test
