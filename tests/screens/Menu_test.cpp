// The title screen: the loading bar, the logo and play, the leaderboard, and the notice about a
// save set aside at this start, with the way to bring it back.
#include "TitleLevelFixture.h"
#include "platform/Files.h"
#include "progress/SaveFile.h"
#include "screens/MainCode_Menu.h"
#include "progress/TheEncryptionManager.h"
#include "screens/Note.h"
#include "screens/SetAsideNotice.h"

namespace lb::test {
namespace {

class MenuTest : public TitleLevelTest {
protected:
    MainCode_Menu* Menu() const { return MainCode_Menu::Instance; }
    SetAsideNotice* Notice() const {
        GameObject* o = GameObject::Find("SetAsideNotice");
        return o ? o->GetComponent<SetAsideNotice>() : nullptr;
    }
    static std::string SavePath() { return Files::persistentDataPath() + SaveFile::kFileName; }
    // A save with progress, written with the game's key before the game starts.
    static void WriteProgress(int gems) {
        TheEncryptionManager::KEY_FOR_ENCRYPTION = Shipped()->GAME_CONFIG->KEY_FOR_ENCRYPTION;
        ThePlayerData record;
        record.iGem = gems;
        record.LIST_STAR = {2, 1};
        ASSERT_TRUE(Files::WriteAll(SavePath(), *SaveFile::Encode(record)));
    }
    static int SavedGems(const std::string& file) {
        const SaveFile::Decoded d = SaveFile::Decode(Files::ReadAll(file).value_or(""));
        return d.ok() ? d.data->iGem : -1;
    }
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
    ASSERT_TRUE(Files::WriteAll(SavePath(), "not a save file"));
    StartOn(SCENE::Menu);
    ASSERT_TRUE(Notice()->objNotice->activeSelf());
    EXPECT_EQ(Notice()->txtContent->text, SetAsideNotice::kUnreadableText);
    EXPECT_EQ(Notice()->txtFile->text, "Kept as PlayerData.xml.unreadable");
    EXPECT_FALSE(Notice()->buRestore->gameObject->activeSelf());  // nothing that loads to bring back
    EXPECT_FALSE(Notice()->buClose->gameObject->activeSelf());
    Tap(Notice()->buOk);
    EXPECT_FALSE(Notice()->objNotice->activeSelf());
    EXPECT_FALSE(Showing(POP_UP::note));

    Open(SCENE::Menu);  // the title screen again in the same run
    EXPECT_FALSE(Notice()->objNotice->activeSelf());

    StopGame();  // and the next start, with the bad file kept aside
    ReopenSettings();
    SetGameDefinitions(Shipped());
    RegisterScenes();
    StartOn(SCENE::Menu);
    EXPECT_FALSE(Notice()->objNotice->activeSelf());
    EXPECT_EQ(Files::ReadAll(SavePath() + ".unreadable"), "not a save file");
}

TEST_F(MenuTest, ASaveFoundByAFirstStartCanBeBroughtBack) {
    // The settings are gone (no file), a save with progress is there.
    WriteProgress(5000);
    StartOn(SCENE::Menu);
    EXPECT_EQ(Record().iGem, 200);  // a first start begins anew...
    ASSERT_TRUE(Notice()->objNotice->activeSelf());  // ...and says so
    EXPECT_EQ(Notice()->txtContent->text, SetAsideNotice::kFoundText);
    EXPECT_EQ(Notice()->txtFile->text, "Kept as PlayerData.xml.previous");
    EXPECT_TRUE(Played("ui_wood_board"));
    const std::string fresh = Files::ReadAll(SavePath()).value();

    Tap(Notice()->buRestore);
    EXPECT_EQ(Record().iGem, 5000);
    EXPECT_EQ(Record().GetTotalStar(), 3);
    EXPECT_EQ(Notice()->txtContent->text, SetAsideNotice::kRestoredText);
    EXPECT_FALSE(Notice()->buRestore->gameObject->activeSelf());
    EXPECT_TRUE(Notice()->buOk->gameObject->activeSelf());
    EXPECT_EQ(SavedGems(SavePath()), 5000);
    // The start's own record is kept aside in its place; nothing else is left over.
    EXPECT_EQ(Files::ReadAll(SavePath() + ".previous"), fresh);
    EXPECT_FALSE(Files::Exists(SavePath() + ".previous.1"));
    Tap(Notice()->buOk);
    EXPECT_FALSE(Notice()->objNotice->activeSelf());

    StopGame();  // the next start plays on with it and tells nothing
    ReopenSettings();
    SetGameDefinitions(Shipped());
    RegisterScenes();
    StartOn(SCENE::Menu);
    EXPECT_EQ(Record().iGem, 5000);
    EXPECT_FALSE(Notice()->objNotice->activeSelf());
}

TEST_F(MenuTest, NotNowLeavesTheSetAsideSaveWhereItIs) {
    WriteProgress(777);
    StartOn(SCENE::Menu);
    const std::string kept = Files::ReadAll(SavePath() + ".previous").value();
    EXPECT_FALSE(Notice()->buOk->gameObject->activeSelf());
    Tap(Notice()->buClose);
    EXPECT_FALSE(Notice()->objNotice->activeSelf());
    EXPECT_EQ(Record().iGem, 200);
    EXPECT_EQ(Files::ReadAll(SavePath() + ".previous"), kept);
    Open(SCENE::Menu);
    EXPECT_FALSE(Notice()->objNotice->activeSelf());
}

TEST_F(MenuTest, AReadableSaveShowsNoNotice) {
    StartOn(SCENE::Menu);  // first start writes the defaults
    EXPECT_FALSE(Notice()->objNotice->activeSelf());
    StopGame();
    ReopenSettings();
    SetGameDefinitions(Shipped());
    RegisterScenes();
    StartOn(SCENE::Menu);
    EXPECT_FALSE(Notice()->objNotice->activeSelf());
}

}  // namespace
}  // namespace lb::test
