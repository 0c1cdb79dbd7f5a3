// The difficulty popup through its real buttons: faces, preselection, refusals, start.
#include "TitleLevelFixture.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "progress/LevelData.h"
#include "screens/ButtonLevel.h"
#include "screens/MainCode_LevelSelection.h"
#include "screens/Note.h"

namespace lb::test {
namespace {

// Sets up the level selection screen with a chosen star record, then drives its difficulty popup
// by tapping real buttons and reads the results back from the record, sprites, labels, log and
// sounds. PressLevel comes first in a test's use of the popup, since screen and popup stay null
// until it has run. The parameterised suite checks what is preselected for each star value; the
// single tests cover refusals, debug mode, leaving the popup and its preview.
class DifficuftPopupTest : public TitleLevelTest {
protected:
    // Opens level selection with `stars` won and presses the button of level `level` (0-based,
    // first page).
    void PressLevel(const std::vector<int>& stars, int level) {
        StartOn(SCENE::Menu);
        Record().LIST_STAR = stars;
        // The stars are in the record before the scene opens, so the screen starts from them.
        Open(SCENE::LevelSelection);
        screen = MainCode_LevelSelection::Instance;
        ASSERT_NE(screen, nullptr);
        // The daily check-in can open by itself over this screen and would lie on top of the level
        // buttons.
        Ui()->HidePopup(POP_UP::check_in);
        Frames(1);
        // The level is used as a child index, so it counts within the page on show: on a second
        // page, child 0 is a later level.
        Tap(screen->GROUP_LEVEL_BUTTONS->GetChild(level)->gameObject->GetComponent<ButtonLevel>());
        // Points into the screen object, so it is valid only while that screen exists.
        popup = &screen->m_DifficuftPopup;
    }
    const Sprite* FaceOf(Button* b) const { return b->gameObject->GetComponent<Image>()->sprite; }
    // Compares x and y within 0.001 and leaves z out.
    bool MarkerOn(Button* b) const {
        const Vec3 m = popup->m_tranOfButtonChoose->position(), p = b->gameObject->transform.position();
        return std::abs(m.x - p.x) < 1e-3f && std::abs(m.y - p.y) < 1e-3f;
    }

    MainCode_LevelSelection* screen = nullptr;
    DifficuftPopup* popup = nullptr;
};

struct Preselection {
    int star;                // star value of level 3; -1: never won
    DIFFICUFT chosen;
    const char* normalFace;
    const char* nightmareFace;
    const char* stars;
};

class DifficuftPreselectionTest : public DifficuftPopupTest, public ::testing::WithParamInterface<Preselection> {};

TEST_P(DifficuftPreselectionTest, FacesMarkerAndDifficultyFollowTheStars) {
    const Preselection& c = GetParam();
    std::vector<int> stars{1, 1};
    // With -1 the list stays {1, 1}, so level 3 is open but not won; with 2 it becomes {1, 1, 2}.
    if (c.star >= 1) stars.push_back(c.star);
    PressLevel(stars, 2);
    ASSERT_TRUE(screen->POPUP_DIFFICUFT->activeSelf());
    // The record counts levels from 0 and the label from 1, so index 2 reads LEVEL 3.
    EXPECT_EQ(Record().iCurrentLevel, 2);
    EXPECT_EQ(popup->txtLevel->text, "LEVEL 3");
    EXPECT_EQ(Record().CURRENT_DIFFICUFT, c.chosen);
    Button* chosen = c.chosen == DIFFICUFT::easy ? popup->buEasy
                     : c.chosen == DIFFICUFT::normal ? popup->buNormal : popup->buNightmare;
    EXPECT_TRUE(MarkerOn(chosen));
    // Sprites are compared by pointer, which relies on Resources::Load giving the same object for
    // the same path.
    EXPECT_EQ(FaceOf(popup->buNormal), Resources::Load<Sprite>(c.normalFace));
    EXPECT_EQ(FaceOf(popup->buNightmare), Resources::Load<Sprite>(c.nightmareFace));
    EXPECT_EQ(popup->imaStarOfLevel->sprite, Resources::Load<Sprite>(c.stars));
    EXPECT_TRUE(Played("ui_click_next"));
}

INSTANTIATE_TEST_SUITE_P(
    Stars, DifficuftPreselectionTest,
    ::testing::Values(
        Preselection{-1, DIFFICUFT::easy, "ui/difficulty_normal_lock", "ui/difficulty_nightmare_lock", "ui/stars_0"},
        Preselection{1, DIFFICUFT::normal, "ui/difficulty_normal", "ui/difficulty_nightmare_lock", "ui/stars_1"},
        Preselection{2, DIFFICUFT::nightmare, "ui/difficulty_normal", "ui/difficulty_nightmare", "ui/stars_2"},
        Preselection{3, DIFFICUFT::nightmare, "ui/difficulty_normal", "ui/difficulty_nightmare", "ui/stars_3"}));

TEST_F(DifficuftPopupTest, NightmareOnALevelWonOnEasyIsRefusedWithTheStarNote) {
    PressLevel({1, 1, 1}, 2);
    ASSERT_EQ(Record().CURRENT_DIFFICUFT, DIFFICUFT::normal);
    // Opening the popup has already played sounds; clearing them ties the next check to this tap.
    audio.Clear();
    Tap(popup->buNightmare);
    EXPECT_TRUE(Played("ui_cannot"));
    EXPECT_TRUE(Log::Contains("LOCKED"));
    EXPECT_TRUE(Showing(POP_UP::note));
    EXPECT_EQ(Note::NOTE_CONTENT, "no_enought_star");
    // It says what unlocks the difficulty, not only that stars are short.
    EXPECT_EQ(Note::Instance->txtContent->text,
              "You don't have enough stars to unlock it!\nNIGHTMARE needs 2 stars: win this level on NORMAL.");
    EXPECT_EQ(Record().CURRENT_DIFFICUFT, DIFFICUFT::normal);

    // Done on this note only hides it.
    Tap(Note::Instance->buDone);
    EXPECT_FALSE(Showing(POP_UP::note));
    EXPECT_FALSE(Showing(POP_UP::shop));
}

TEST_F(DifficuftPopupTest, ANewLevelRefusesNormalAndAcceptsEasy) {
    PressLevel({}, 0);
    Tap(popup->buNormal);
    EXPECT_TRUE(Showing(POP_UP::note));
    EXPECT_EQ(Note::Instance->txtContent->text, "You don't have enough stars to unlock it!\nNORMAL needs 1 star: win this level on EASY.");
    EXPECT_EQ(Record().CURRENT_DIFFICUFT, DIFFICUFT::easy);
    // The note is put away first so that it does not cover the easy button.
    Ui()->HidePopup(POP_UP::note);
    Tap(popup->buEasy);
    EXPECT_EQ(Record().CURRENT_DIFFICUFT, DIFFICUFT::easy);
    EXPECT_TRUE(MarkerOn(popup->buEasy));
}

TEST_F(DifficuftPopupTest, InDebugModeALockedLevelOpensAndEveryDifficultyCanBeChosen) {
    StartOn(SCENE::Menu);
    // PressLevel calls StartOn again, so the test counts on this mode outlasting a second start.
    TheDataManager::Instance->eMode = MODE::Debug;
    // With an empty record only index 0 would be open; index 4 is well past it.
    PressLevel({}, 4);
    ASSERT_TRUE(screen->POPUP_DIFFICUFT->activeSelf());
    EXPECT_EQ(Record().iCurrentLevel, 4);
    Tap(popup->buNightmare);
    EXPECT_EQ(Record().CURRENT_DIFFICUFT, DIFFICUFT::nightmare);
    EXPECT_FALSE(Showing(POP_UP::note));
}

TEST_F(DifficuftPopupTest, CloseHidesThePopupAndStartGoesToTheArmory) {
    PressLevel({}, 0);
    Tap(popup->buClose);
    EXPECT_FALSE(screen->POPUP_DIFFICUFT->activeSelf());
    EXPECT_TRUE(Played("ui_click_back"));
    // The same screen is still up, so the popup pointer stays good when the level button opens it
    // again.
    Tap(screen->GROUP_LEVEL_BUTTONS->GetChild(0)->gameObject->GetComponent<ButtonLevel>());
    Tap(popup->buStart);
    EXPECT_TRUE(Played("sfx_gun_shotgun"));
    EXPECT_TRUE(Log::Contains("START"));
    EXPECT_EQ(Ui()->CURRENT_SCENE, SCENE::Weapon);
}

TEST_F(DifficuftPopupTest, ThePreviewShowsTheLevelsBattlefield) {
    // Fifteen wins cover indexes 0 to 14, so the screen opens on the page of index 15, whose
    // button is child 0 there.
    PressLevel(std::vector<int>(15, 1), 0);  // page 2: level 16
    EXPECT_EQ(Record().iCurrentLevel, 15);
    // Config names count from 1, so index 15 is Level_16; the expected sprites are read from that
    // config, not written out here.
    const LevelData* level = Resources::Load<LevelData>("Levels/Configs/Level_16");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(popup->sprBackgroundLevel->sprite, Resources::Load<Sprite>(level->sprBackground));
    EXPECT_EQ(popup->sprFrameBackground->sprite, Resources::Load<Sprite>(level->sprBackgroundFrame));
}

}  // namespace
}  // namespace lb::test
