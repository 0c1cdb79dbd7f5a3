// The title screen: the loading bar, the logo and play, the leaderboard, and the notice about a
// save file that could not be read.
#include "TitleLevelFixture.h"
#include "platform/Files.h"
#include "progress/SaveFile.h"
#include "screens/MainCode_Menu.h"
#include "screens/Note.h"

namespace lb::test {
namespace {

class MenuTest : public TitleLevelTest {
protected:
    MainCode_Menu* Menu() const { return MainCode_Menu::Instance; }
};

TEST_F(MenuTest, TheBarFillsForFiveSecondsThenTheLogoAndPlayShow) {
    StartOn(SCENE::Menu, 1);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_FALSE(Menu()->objLogoGame->activeSelf());
    EXPECT_TRUE(Menu()->objLoadingPopup->activeSelf());
    Seconds(2.5f);
    EXPECT_NEAR(Menu()->imaLoadingRender->fillAmount, 0.5f, 0.02f);
    EXPECT_FALSE(Menu()->objLogoGame->activeSelf());
    Seconds(2.6f);
    EXPECT_GE(Menu()->imaLoadingRender->fillAmount, 1.0f);
    EXPECT_FALSE(Menu()->objLoadingPopup->activeSelf());
    EXPECT_TRUE(Menu()->objLogoGame->activeSelf());
    EXPECT_FALSE(audio.musicClip().empty());  // the music started with the screen

    Tap(Menu()->buPlay);
    EXPECT_TRUE(Played("ui_click_next"));
    Seconds(2.0f);
    EXPECT_EQ(Engine::Get().sceneName(), "LevelSelection");
}

TEST_F(MenuTest, TheLeaderboardOpensWhenTheServiceExists) {
    StartOn(SCENE::Menu);
    Seconds(5.1f);
    Tap(Menu()->buLeaderboard);  // no service: nothing happens
    int shown = 0;
    ScreenServices::showLeaderboardHook = [&shown] { ++shown; };
    Tap(Menu()->buLeaderboard);
    EXPECT_EQ(shown, 1);
}

TEST_F(MenuTest, AnUnreadableSaveIsToldOnceOnTheTitleScreen) {
    Settings::SetInt(TheDataManager::kFirstTimeKey, 1);  // not a first start: the file is read
    Settings::Flush();
    ASSERT_TRUE(Files::WriteAll(Files::persistentDataPath() + SaveFile::kFileName, "not a save file"));
    StartOn(SCENE::Menu);
    ASSERT_TRUE(Showing(POP_UP::note));
    EXPECT_EQ(Note::Instance->txtContent->text, MainCode_Menu::kUnreadableSaveText);
    Tap(Note::Instance->buDone);
    EXPECT_FALSE(Showing(POP_UP::note));
    EXPECT_FALSE(Showing(POP_UP::shop));

    Open(SCENE::Menu);  // the title screen again in the same run
    EXPECT_FALSE(Showing(POP_UP::note));

    StopGame();  // and the next start, with the bad file kept aside
    ReopenSettings();
    SetGameDefinitions(Shipped());
    RegisterScenes();
    StartOn(SCENE::Menu);
    EXPECT_FALSE(Showing(POP_UP::note));
}

TEST_F(MenuTest, AReadableSaveShowsNoNotice) {
    StartOn(SCENE::Menu);  // first start writes the defaults
    StopGame();
    ReopenSettings();
    SetGameDefinitions(Shipped());
    RegisterScenes();
    StartOn(SCENE::Menu);
    EXPECT_FALSE(Showing(POP_UP::note));
}

}  // namespace
}  // namespace lb::test
