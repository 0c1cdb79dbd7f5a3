// Level selection through its real buttons: pages, faces, the ray, paging, the blank buttons.
#include "TitleLevelFixture.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "screens/ButtonLevel.h"
#include "screens/MainCode_LevelSelection.h"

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

}  // namespace
}  // namespace lb::test
