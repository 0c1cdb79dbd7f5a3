// The victory popup: star timings in real time under a paused battle, the stars recorded, the
// reward popup, continue and the rating prompt; the game-over popup's three ways out.
#include "TitleLevelFixture.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "progress/RewardData.h"
#include "screens/Gameover.h"
#include "screens/Victory.h"
#include "screens/VictoryReward.h"

namespace lb::test {
namespace {

// Opens the victory and game-over popups without playing a battle: the fixtures start the menu,
// mark the current scene as Gameplay, fill in the record and show the popup. The victory tests
// step frame by frame to time the stars and the reward, then follow the continue button to the
// rating prompt or the level selection. Others check what reaches the record in normal, practice
// and debug play. The game-over tests press its three buttons and count the adverts.
class VictoryTest : public TitleLevelTest {
protected:
    // A battle won at `level` (0-based) on `difficulty`; the battle stands still under popups.
    void Win(int level, DIFFICUFT difficulty) {
        StartOn(SCENE::Menu);
        Ui()->CURRENT_SCENE = SCENE::Gameplay;
        Record().iCurrentLevel = level;
        Record().CURRENT_DIFFICUFT = difficulty;
        // Level 2 gives {1, 1}, indices 0 and 1, so the level being won has no entry yet and any
        // stars found there come from this victory.
        Record().LIST_STAR.assign(level, 1);  // the levels before it were won
        // Scaled time stands still from here on, so a popup timer that used it would never fire;
        // the stars and the reward must run on real time.
        Time::SetTimeScale(0);
        audio.Clear();
        Ui()->ShowPopup(POP_UP::victory);
        victory = Slot(POP_UP::victory)->GetComponent<Victory>();
        ASSERT_NE(victory, nullptr);
    }
    int StarsShown() const {
        int n = 0;
        for (Image* s : victory->LIST_STAR) n += s->gameObject->activeSelf() ? 1 : 0;
        return n;
    }
    // The frame count of each star's appearance and of the reward popup, in seconds from the
    // popup's opening.
    void Watch(float seconds, std::vector<float>& starTimes, float& rewardTime) {
        int shown = 0;
        rewardTime = -1;
        // One frame per step, so times are known to 1/60 s, about 0.017, which is why the tests
        // allow 0.02. Four seconds make 240 steps.
        for (int f = 1; f <= static_cast<int>(seconds * 60); ++f) {
            Frames(1);
            const float t = f / 60.f;
            // Catches up one star at a time, so two stars appearing in the same frame give two
            // equal entries.
            for (; shown < StarsShown(); ++shown) starTimes.push_back(t);
            // Only the first sighting is kept; -1 remains if the reward never opened.
            if (rewardTime < 0 && Showing(POP_UP::reward)) rewardTime = t;
        }
    }
    Image* ContinueImage() const { return victory->buContinue->gameObject->GetComponent<Image>(); }

    Victory* victory = nullptr;
};

TEST_F(VictoryTest, NightmareStarsComeAtOneAndAHalfTwoAndTwoAndAHalfSecondsAndTheRewardAtThreePointSeven) {
    Win(2, DIFFICUFT::nightmare);
    // The level is 0-based in the record and 1-based on screen and in the log, so index 2 reads as
    // 3.
    EXPECT_EQ(victory->txtLevel->text, "LEVEL 3");
    EXPECT_EQ(StarsShown(), 0);
    std::vector<float> stars;
    float reward = 0;
    Watch(4.0f, stars, reward);
    ASSERT_EQ(stars.size(), 3u);
    EXPECT_NEAR(stars[0], 1.5f, 0.02f);
    EXPECT_NEAR(stars[1], 2.0f, 0.02f);
    EXPECT_NEAR(stars[2], 2.5f, 0.02f);
    EXPECT_NEAR(reward, 3.7f, 0.02f);
    const auto names = audio.EffectNames();
    const std::vector<std::string> expected{"ui_wood_board", "ui_victory", "sfx_gun_ak", "sfx_gun_ar15",
                                            "sfx_gun_shotgun", "ui_wood_board"};
    // Checked first because the next comparison takes six names from the front; sounds after those
    // six are allowed.
    ASSERT_GE(names.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6), expected);
    EXPECT_EQ(Record().GetStar(2), 3);
    EXPECT_TRUE(Log::Contains("submitting level :3"));
    EXPECT_EQ(VictoryReward::Instance->REWARD, TheDataManager::Instance->GetReward(REWARD::victory_gem_nightmate));
}

TEST_F(VictoryTest, EasyShowsOneStarAndTheRewardAtTwoPointSeven) {
    Win(0, DIFFICUFT::easy);
    std::vector<float> stars;
    float reward = 0;
    Watch(3.0f, stars, reward);
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_NEAR(stars[0], 1.5f, 0.02f);
    // The reward follows the last star by 1.2 s: 1.5 + 1.2 = 2.7 here, 2.5 + 1.2 = 3.7 with three
    // stars.
    EXPECT_NEAR(reward, 2.7f, 0.02f);
    EXPECT_EQ(Record().GetStar(0), 1);
}

TEST_F(VictoryTest, APracticeVictoryLeavesTheRecordAndTheBoardAsTheyWere) {
    StartOn(SCENE::Menu);
    // A copy taken before the practice begins, so later changes to the live record cannot reach
    // it.
    const ThePlayerData before = Record();  // a fresh record: level 5 is not reached
    TheDataManager::Instance->BeginPractice();
    Ui()->CURRENT_SCENE = SCENE::Gameplay;
    Record().iCurrentLevel = 4;
    Ui()->ShowPopup(POP_UP::victory);
    victory = Slot(POP_UP::victory)->GetComponent<Victory>();
    Seconds(4.0f);
    EXPECT_TRUE(Showing(POP_UP::reward));
    EXPECT_FALSE(Log::Contains("submitting level"));
    Open(SCENE::LevelSelection);  // leaving the battle ends the practice
    EXPECT_FALSE(TheDataManager::Instance->practice());
    EXPECT_EQ(Record().LIST_STAR, before.LIST_STAR);
    EXPECT_EQ(Record().iGem, before.iGem);
}

TEST_F(VictoryTest, ContinueIsIgnoredUntilTheRewardShows) {
    Win(0, DIFFICUFT::easy);
    Seconds(1.0f);
    // At 1.0 s the reward is still 1.7 s away, and the button shows that it is locked by not being
    // white.
    EXPECT_FALSE(ContinueImage()->color == Color::White());
    Tap(victory->buContinue);
    EXPECT_FALSE(Ui()->bLoadingScene);
    EXPECT_FALSE(Played("ui_click_next"));
    // Three seconds in all, past the reward at 2.7 s, which turns the button white and makes it
    // respond.
    Seconds(2.0f);
    EXPECT_EQ(ContinueImage()->color, Color::White());
    Ui()->HidePopup(POP_UP::reward);
    int adverts = 0;
    ScreenServices::showFullAdsHook = [&adverts] { ++adverts; };
    Tap(victory->buContinue);
    EXPECT_TRUE(Ui()->bLoadingScene);
    EXPECT_EQ(Ui()->CURRENT_SCENE, SCENE::LevelSelection);
    EXPECT_EQ(adverts, 1);
    EXPECT_FALSE(Showing(POP_UP::rate));
}

TEST_F(VictoryTest, AfterLevelEightTheFirstContinueOffersTheRatingAndTheSecondLeaves) {
    // Index 7 is level 8. Two stars put the reward at 2.0 + 1.2 = 3.2 s, so the 3.5 s below are
    // enough.
    Win(7, DIFFICUFT::normal);
    Seconds(3.5f);
    Ui()->HidePopup(POP_UP::reward);
    Tap(victory->buContinue);
    EXPECT_TRUE(Showing(POP_UP::rate));
    // The first press is used up by the rating prompt and must not start a scene load as well.
    EXPECT_FALSE(Ui()->bLoadingScene);
    Ui()->HidePopup(POP_UP::rate);
    Tap(victory->buContinue);
    EXPECT_TRUE(Ui()->bLoadingScene);
    EXPECT_EQ(Ui()->CURRENT_SCENE, SCENE::LevelSelection);
}

TEST_F(VictoryTest, InDebugModeTheStarsAreNotRecordedButTheRewardIsOffered) {
    StartOn(SCENE::Menu);
    TheDataManager::Instance->eMode = MODE::Debug;
    Win(4, DIFFICUFT::normal);
    Seconds(3.5f);
    // Win filled indices 0 to 3 only, so -1 means that level 5 still has no result.
    EXPECT_EQ(Record().GetStar(4), -1);
    EXPECT_TRUE(Showing(POP_UP::reward));
}

TEST_F(VictoryTest, HidingTheVictorySavesTheRecord) {
    Win(0, DIFFICUFT::normal);
    Seconds(0.2f);
    // Hidden at 0.2 s, long before the first star appears at 1.5 s, yet the save must hold both
    // stars: the record cannot depend on the star animation having played.
    Ui()->HideAll();
    const auto saved = TheDataManager::Instance->DeserialzerPlayerData();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->GetStar(0), 2);
}

class GameoverTest : public TitleLevelTest {
protected:
    // Starts the menu first, since Ui() and the popup slots are needed before anything can be
    // shown.
    void Lose() {
        StartOn(SCENE::Menu);
        Ui()->CURRENT_SCENE = SCENE::Gameplay;
        audio.Clear();
        Ui()->ShowPopup(POP_UP::gameover);
        gameover = Slot(POP_UP::gameover)->GetComponent<Gameover>();
        ASSERT_NE(gameover, nullptr);
    }
    Gameover* gameover = nullptr;
};

TEST_F(GameoverTest, OpensWithItsSoundAndOffersShopLevelsAndReplay) {
    int adverts = 0;
    ScreenServices::showFullAdsHook = [&adverts] { ++adverts; };
    Lose();
    EXPECT_TRUE(Played("ui_game_over"));
    Tap(gameover->buShop);
    EXPECT_TRUE(Showing(POP_UP::shop));
    Ui()->HidePopup(POP_UP::shop);
    Tap(gameover->buReplay);
    // Counted after both the shop and the replay press, so opening the shop must not show an
    // advert.
    EXPECT_EQ(adverts, 1);
    EXPECT_EQ(Ui()->CURRENT_SCENE, SCENE::Gameplay);
    // Lose already set the scene to Gameplay, so this flag is what proves that the replay started
    // a load.
    EXPECT_TRUE(Ui()->bLoadingScene);
}

TEST_F(GameoverTest, LevelSelectionLeavesThroughAnAdvert) {
    int adverts = 0;
    ScreenServices::showFullAdsHook = [&adverts] { ++adverts; };
    Lose();
    Tap(gameover->buLevelSelection);
    EXPECT_EQ(adverts, 1);
    EXPECT_EQ(Ui()->CURRENT_SCENE, SCENE::LevelSelection);
}

}  // namespace
}  // namespace lb::test
