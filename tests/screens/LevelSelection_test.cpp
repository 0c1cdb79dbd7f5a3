// Level selection through its real buttons: pages, faces, the ray, paging, the blank buttons.
#include "TitleLevelFixture.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "screens/ButtonLevel.h"
#include "screens/MainCode_LevelSelection.h"
#include "screens/Note.h"
#include "platform/Settings.h"
#include "progress/GunData.h"
#include "progress/TheWeaponManager.h"

namespace lb::test {
namespace {

class LevelSelectionTest : public TitleLevelTest {
protected:
    // The title screen boots the managers; then the record is set and level selection opens.
    void OpenWith(const std::vector<int>& stars, int totalLevels = 45) {
        StartOn(SCENE::Menu);
        Record().LIST_STAR = stars;
        TheDataManager::Instance->TOTAL_LEVEL_IN_GAME = totalLevels;
        Open(SCENE::LevelSelection);
        screen = MainCode_LevelSelection::Instance;
        ASSERT_NE(screen, nullptr);
    }
    ButtonLevel* LevelButton(int i) const {
        return screen->GROUP_LEVEL_BUTTONS->GetChild(i)->gameObject->GetComponent<ButtonLevel>();
    }
    const Sprite* FaceOf(int i) const { return LevelButton(i)->gameObject->GetComponent<Image>()->sprite; }
    Vec3 RayAt() const { return screen->tranRay->position(); }
    // Far off the canvas (the board's pop animation scales the point it was put at).
    static bool OutOfSight(Vec3 p) { return p.x > 500 && p.y > 500; }
    static bool Same(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }

    MainCode_LevelSelection* screen = nullptr;
};

TEST_F(LevelSelectionTest, ANewPlayerSeesLevelOneOpenWithTheRayAndLevelTwoLockedAndGrey) {
    OpenWith({});
    EXPECT_EQ(screen->txtCountMap->text, "1/3");
    EXPECT_EQ(screen->iTotalLevelButton, 15);
    EXPECT_TRUE(LevelButton(0)->Unlock);
    EXPECT_EQ(FaceOf(0), Resources::Load<Sprite>("ui/level_open"));
    EXPECT_EQ(LevelButton(0)->txtLevel->text, "1");
    EXPECT_TRUE(Same(RayAt(), LevelButton(0)->gameObject->transform.position()));

    EXPECT_FALSE(LevelButton(1)->Unlock);
    EXPECT_EQ(FaceOf(1), Resources::Load<Sprite>("ui/level_locked"));
    EXPECT_EQ(LevelButton(1)->txtLevel->text, "2");
    EXPECT_EQ(LevelButton(1)->txtLevel->color, (Color{0.75f, 0.75f, 0.75f, 0.75f}));
    EXPECT_EQ(screen->txtTotalStar->text, "0");
}

TEST_F(LevelSelectionTest, WonLevelsShowTheirStarFacesAndTheRayMovesToTheNextLevel) {
    OpenWith({3, 1, 2});
    EXPECT_EQ(FaceOf(0), Resources::Load<Sprite>("ui/level_star3"));
    EXPECT_EQ(FaceOf(1), Resources::Load<Sprite>("ui/level_star1"));
    EXPECT_EQ(FaceOf(2), Resources::Load<Sprite>("ui/level_star2"));
    EXPECT_EQ(FaceOf(3), Resources::Load<Sprite>("ui/level_open"));
    EXPECT_TRUE(Same(RayAt(), LevelButton(3)->gameObject->transform.position()));
    EXPECT_EQ(screen->txtTotalStar->text, "6");
}

TEST_F(LevelSelectionTest, FifteenLevelsWonOpensOnPageTwo) {
    OpenWith(std::vector<int>(15, 1));
    EXPECT_EQ(screen->iIndexOfMap, 1);
    EXPECT_EQ(screen->txtCountMap->text, "2/3");
    EXPECT_EQ(LevelButton(0)->txtLevel->text, "16");
    EXPECT_TRUE(LevelButton(0)->Unlock);
    EXPECT_TRUE(Same(RayAt(), LevelButton(0)->gameObject->transform.position()));
}

TEST_F(LevelSelectionTest, EveryLevelWonOnWholePagesOpensOnTheLastPageWithoutRay) {
    OpenWith(std::vector<int>(45, 3));
    EXPECT_EQ(screen->txtCountMap->text, "3/3");
    EXPECT_EQ(LevelButton(14)->txtLevel->text, "45");
    EXPECT_TRUE(OutOfSight(RayAt()));
}

TEST_F(LevelSelectionTest, PagingWrapsAroundBothWays) {
    OpenWith({});
    Tap(screen->buMapBack);
    Frames(2);
    EXPECT_EQ(screen->txtCountMap->text, "3/3");
    EXPECT_EQ(LevelButton(0)->txtLevel->text, "31");
    EXPECT_TRUE(Played("ui_click_back"));
    // No open level on that page: the ray is out of sight.
    EXPECT_TRUE(OutOfSight(RayAt()));
    Tap(screen->buMapNext);
    Frames(2);
    EXPECT_EQ(screen->txtCountMap->text, "1/3");
    EXPECT_EQ(LevelButton(0)->txtLevel->text, "1");
    EXPECT_TRUE(Same(RayAt(), LevelButton(0)->gameObject->transform.position()));
}

TEST_F(LevelSelectionTest, FortyLevelsGiveThreePagesAndFiveBlankButtonsThatDoNothing) {
    OpenWith({}, 40);
    EXPECT_EQ(screen->iTotalMap, 3);
    Tap(screen->buMapBack);
    Frames(2);
    EXPECT_EQ(screen->txtCountMap->text, "3/3");
    EXPECT_EQ(LevelButton(0)->txtLevel->text, "31");
    EXPECT_EQ(LevelButton(9)->txtLevel->text, "40");
    for (int i = 10; i < 15; ++i) {
        EXPECT_EQ(LevelButton(i)->txtLevel->text, "") << i;
        EXPECT_FALSE(LevelButton(i)->Unlock) << i;
    }
    audio.Clear();
    TheDataManager::Instance->eMode = MODE::Debug;  // not even Debug opens a level past the end
    Tap(LevelButton(12));
    EXPECT_TRUE(audio.EffectNames().empty());
    EXPECT_FALSE(screen->POPUP_DIFFICUFT->activeSelf());
    EXPECT_EQ(Record().iCurrentLevel, 0);
}

TEST_F(LevelSelectionTest, ALockedLevelRefusesWithASoundAndALogLine) {
    OpenWith({});
    Tap(LevelButton(1));
    EXPECT_TRUE(Played("ui_cannot"));
    EXPECT_TRUE(Log::Contains("LOCKED!"));
    EXPECT_FALSE(screen->POPUP_DIFFICUFT->activeSelf());
    EXPECT_EQ(Record().iCurrentLevel, 0);
}

TEST_F(LevelSelectionTest, ScreenButtonsOpenTheirPopupsAndScenes) {
    OpenWith({});
    Tap(screen->buSetting);
    EXPECT_TRUE(Showing(POP_UP::setting));
    Ui()->HidePopup(POP_UP::setting);
    Tap(screen->buBugReport);
    ASSERT_FALSE(backend.linksOpened.empty());
    EXPECT_EQ(backend.linksOpened.back(), Ui()->strLinkReport);
    Tap(screen->buUpgrade);
    EXPECT_EQ(Ui()->CURRENT_SCENE, SCENE::Upgrade);
}

TEST_F(LevelSelectionTest, TheTutorialGateIgnoresPresses) {
    OpenWith({});
    ServiceHooks::isCheckRightInput = [] { return false; };
    Tap(LevelButton(0));
    Tap(screen->buMapNext);
    Frames(2);
    EXPECT_FALSE(screen->POPUP_DIFFICUFT->activeSelf());
    EXPECT_EQ(screen->txtCountMap->text, "1/3");
}

TEST_F(LevelSelectionTest, TheRayTurnsAFixedStepEachFrame) {
    OpenWith({});
    const float before = screen->tranRay->localRotation;
    Frames(10);
    EXPECT_NEAR(screen->tranRay->localRotation - before, -2.0f, 1e-3f);
}

TEST_F(LevelSelectionTest, TheOncePerRunAdvertIsAskedFromLevelFiveOn) {
    int asked = 0;
    ScreenServices::showFullAdsOneTimeInGameHook = [&asked] { ++asked; };
    OpenWith({});
    EXPECT_EQ(asked, 0);
    Record().iCurrentLevel = 4;
    Open(SCENE::LevelSelection);
    EXPECT_EQ(asked, 1);
}

// A player whose bought weapons are all out of rounds and who cannot pay for a pack.
class ShortOfRoundsTest : public LevelSelectionTest {
protected:
    void SetUp() override {
        LevelSelectionTest::SetUp();
        StartOn(SCENE::Menu);
        Record().LIST_STAR = {1, 1, 1, 1};
        // Today's check-in is already taken.
        Record().iCurrentDay = 0;
        Record().iCheckInYear = kToday.year;
        Record().iCheckInMonth = kToday.month;
        Record().iCheckInDay = kToday.day;
    }
    GunData* Gun(WEAPON w) { return TheWeaponManager::Instance->GetWeapon(w); }
    void Own(WEAPON w, int rounds) {
        Gun(w)->DATA()->bUnlocked = true;
        Gun(w)->DATA()->iCurrentAmmo = rounds;
    }
    void Visit() {
        Open(SCENE::LevelSelection);
        Seconds(1.0f);  // the check-in's moment, 0.5 s after the screen opens
    }
    bool Advised() {
        return Showing(POP_UP::note) && Note::NOTE_CONTENT == "short_of_rounds" &&
               Note::Instance->txtContent->text == Note::TextOf(NOTE::short_of_rounds);
    }
};

TEST_F(ShortOfRoundsTest, ShortMeansEveryBoughtWeaponDryAndNoPackAffordable) {
    const int p90 = Gun(WEAPON::fn_p90)->iPriceToBuyAmmo;
    const int colt = Gun(WEAPON::colt_python)->iPriceToBuyAmmo;
    ASSERT_GT(p90, 0);
    const int cheaper = std::min(p90, colt);
    struct Case {
        const char* what;
        int p90Rounds, coltRounds;  // -1: not owned
        int gems;
        bool shortOfRounds;
    };
    const Case cases[] = {
        {"nothing bought: the default weapon never runs dry", -1, -1, 0, false},
        {"the one bought weapon dry, a gem short of its pack", 0, -1, p90 - 1, true},
        {"the one bought weapon dry, its pack just affordable", 0, -1, p90, false},
        {"rounds left", 5, -1, 0, false},
        {"one weapon dry, another with rounds", 0, 5, 0, false},
        {"both dry, the cheaper pack a gem away", 0, 0, cheaper - 1, true},
        {"both dry, the cheaper pack affordable", 0, 0, cheaper, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (WEAPON w : {WEAPON::fn_p90, WEAPON::colt_python}) {
            Gun(w)->DATA()->bUnlocked = false;
            Gun(w)->DATA()->iCurrentAmmo = 0;
        }
        if (c.p90Rounds >= 0) Own(WEAPON::fn_p90, c.p90Rounds);
        if (c.coltRounds >= 0) Own(WEAPON::colt_python, c.coltRounds);
        Record().iGem = c.gems;
        EXPECT_EQ(MainCode_LevelSelection::ShortOfRoundsAndGems(), c.shortOfRounds);
    }
}

TEST_F(ShortOfRoundsTest, TheAdviceIsGivenOnceAtTheCheckInsMoment) {
    Own(WEAPON::fn_p90, 0);
    Record().iGem = 0;
    Open(SCENE::LevelSelection);
    EXPECT_FALSE(Showing(POP_UP::note)) << "not before the check-in's moment";
    Seconds(1.0f);
    ASSERT_TRUE(Advised());
    Tap(Note::Instance->buBack);
    Frames(2);
    EXPECT_FALSE(Showing(POP_UP::note));
    EXPECT_EQ(Settings::GetInt(MainCode_LevelSelection::kShortOfRoundsToldKey), 1) << "kept for the next run";

    Visit();
    EXPECT_FALSE(Showing(POP_UP::note)) << "told once";
}

TEST_F(ShortOfRoundsTest, ADueCheckInComesFirstAndTheAdviceWaits) {
    Own(WEAPON::fn_p90, 0);
    Record().iGem = 0;
    Record().iCheckInDay = kToday.day - 1;
    Visit();
    EXPECT_TRUE(Showing(POP_UP::check_in));
    EXPECT_FALSE(Advised());
    EXPECT_EQ(Settings::GetInt(MainCode_LevelSelection::kShortOfRoundsToldKey), 0);
}

TEST_F(ShortOfRoundsTest, APlayerWhoCanBuyRoundsIsNotAdvised) {
    Own(WEAPON::fn_p90, 0);
    Record().iGem = Gun(WEAPON::fn_p90)->iPriceToBuyAmmo;
    Visit();
    EXPECT_FALSE(Showing(POP_UP::note));
}

}  // namespace
}  // namespace lb::test
