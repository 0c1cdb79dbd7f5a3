// The about popup with the game reset, and the message popup's texts and Done.
#include "TitleLevelFixture.h"
#include "platform/Files.h"
#include "platform/Sprite.h"
#include "progress/InfoGame.h"
#include "progress/SaveFile.h"
#include "screens/AboutUs.h"
#include "screens/Note.h"

namespace lb::test {
namespace {

// Taps through the about popup and the message popup and checks their texts, which popups stay
// open, and what happens to the record, the settings and the save file. The reset starts at a
// button of AboutUs but goes through Note: NOTE_CONTENT holds the kind of message, and Done acts
// according to that kind. NoteTextTest builds on the same fixture to run once per message kind.
class AboutNoteTest : public TitleLevelTest {
protected:
    AboutUs* OpenAbout() {
        Ui()->ShowPopup(POP_UP::about_us);
        return Slot(POP_UP::about_us)->GetComponent<AboutUs>();
    }
};

TEST_F(AboutNoteTest, AboutShowsTheMakersAddressAndLogo) {
    StartOn(SCENE::Menu);
    AboutUs* a = OpenAbout();
    const InfoGame* info = TheDataManager::Instance->GAME_INFO();
    EXPECT_EQ(a->txtContent->text, "Add: " + info->strAddress + "\n Email: " + info->strEmailReport);
    EXPECT_EQ(a->imaLogo->sprite, Resources::Load<Sprite>(info->sprLogoPNG));
    Tap(a->buMoregame);
    // The backend records the links it is asked to open. Comparing the whole list also catches a
    // link opened twice.
    EXPECT_EQ(backend.linksOpened, std::vector<std::string>{info->strLinkMoreGame});
}

TEST_F(AboutNoteTest, ResetGameAsksFirstThenWipesProgressAndSettingsAndGoesToTheMenu) {
    StartOn(SCENE::Menu);
    Record().LIST_STAR = {3, 3, 2};
    Record().iGem = 5000;
    // Puts the progress into the file first, so that the reset has something there to overwrite.
    TheDataManager::Instance->SaveDataPlayer();
    Settings::SetString("Music", "off");
    // Leaves the menu, as otherwise the later check for the Menu scene would hold without any
    // scene change.
    Open(SCENE::LevelSelection);
    AboutUs* a = OpenAbout();
    Tap(a->buResetGame);
    ASSERT_TRUE(Showing(POP_UP::note));
    EXPECT_EQ(Note::NOTE_CONTENT, "reset_game");
    EXPECT_EQ(Note::Instance->txtContent->text, "You will lost all data! \n Do you want continue?");
    Tap(Note::Instance->buDone);
    // Gives the scene change time to finish before the scene name and popups are checked.
    Seconds(3.0f);
    EXPECT_EQ(Engine::Get().sceneName(), "Menu");
    EXPECT_FALSE(Showing(POP_UP::note));
    EXPECT_FALSE(Showing(POP_UP::about_us));
    EXPECT_TRUE(Record().LIST_STAR.empty());
    EXPECT_EQ(Record().iGem, ThePlayerData{}.iGem);
    EXPECT_FALSE(Settings::HasKey("Music"));
    // An empty record in memory is not enough: old progress left in the file would come back at
    // the next start.
    const auto saved = TheDataManager::Instance->DeserialzerPlayerData();
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->LIST_STAR.empty());
}

TEST_F(AboutNoteTest, BackOnTheResetQuestionKeepsEverything) {
    StartOn(SCENE::Menu);
    Record().iGem = 777;
    AboutUs* a = OpenAbout();
    Tap(a->buResetGame);
    Tap(Note::Instance->buBack);
    EXPECT_FALSE(Showing(POP_UP::note));
    // Back closes the question alone and returns to the popup beneath it.
    EXPECT_TRUE(Showing(POP_UP::about_us));
    EXPECT_EQ(Record().iGem, 777);
}

struct NoteText {
    const char* id;
    const char* text;
};

// The fixture already derives from the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class NoteTextTest : public AboutNoteTest, public ::testing::WithParamInterface<NoteText> {};

TEST_P(NoteTextTest, ShowsTheTextOfItsKind) {
    StartOn(SCENE::Menu);
    // The popup is shown before SetNote, so the text is set on an open popup, and Note::Instance
    // is there for the checks.
    Ui()->ShowPopup(POP_UP::note);
    Note::SetNote(GetParam().id);
    EXPECT_EQ(Note::Instance->txtContent->text, GetParam().text);
    EXPECT_TRUE(Note::Instance->buBack->gameObject->activeSelf());
    // A name that is no kind leaves the text.
    Note::SetNote("no_such_note");
    EXPECT_EQ(Note::Instance->txtContent->text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NoteTextTest,
    ::testing::Values(NoteText{"no_gem", "You don't have enough gems. \n Do you want more?"},
                      NoteText{"reset_game", "You will lost all data! \n Do you want continue?"},
                      NoteText{"no_enought_star", "You don't have enough stars to unlock it!"},
                      NoteText{"no_enought_star_to_upgrade", "You don't have enough stars to upgrade!"}));

TEST_F(AboutNoteTest, DoneOnNoGemOpensTheShop) {
    StartOn(SCENE::Menu);
    Ui()->ShowPopup(POP_UP::note);
    Note::SetNote("no_gem");
    // Done closes the message before the shop takes over, so the two are not open together.
    Tap(Note::Instance->buDone);
    EXPECT_FALSE(Showing(POP_UP::note));
    EXPECT_TRUE(Showing(POP_UP::shop));
}

}  // namespace
}  // namespace lb::test
