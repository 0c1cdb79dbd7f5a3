// The settings popup: the two switches with their labels and tints, stored across starts, and
// the links.
#include "TitleLevelFixture.h"
#include "framework/MusicManager.h"
#include "framework/TheSoundManager.h"
#include "platform/Log.h"
#include "progress/InfoGame.h"
#include "screens/Setting.h"

namespace lb::test {
namespace {

// Opens the settings popup over the menu and presses its real buttons, then reads the result from
// the label, the tint, the recorded effect volumes, the stored settings and the links opened.
// Sound and music are checked separately: one for the volume of its own click, the other for
// surviving a restart.
class SettingTest : public TitleLevelTest {
protected:
    Setting* OpenSettings() {
        Ui()->ShowPopup(POP_UP::setting);
        return Slot(POP_UP::setting)->GetComponent<Setting>();
    }
    static Color Tint(const Button* b) { return b->gameObject->GetComponent<Image>()->color; }
    // Volume of the last effect started with this clip.
    float LastVolumeOf(const std::string& clip) const {
        // The -1 remains when the clip was never played, which fails both the "above 0" and the
        // "equal to 0" checks. A later match overwrites an earlier one, so the last effect wins.
        float v = -1;
        for (const auto& e : audio.Of(RecordingAudioDevice::Entry::Kind::Effect))
            if (e.clip == clip) v = e.volume;
        return v;
    }
};

TEST_F(SettingTest, MutingSoundClicksAudiblyThenSilencesAndUnmutingIsSilent) {
    StartOn(SCENE::Menu);
    Setting* s = OpenSettings();
    EXPECT_EQ(s->txtSound->text, "SOUND ON");
    EXPECT_EQ(Tint(s->buSound), Color::White());
    Tap(s->buSound);
    // The click that mutes is still heard, so it has to start before the mute applies. The
    // unmuting click below also starts first, while still muted, and so has volume 0.
    EXPECT_GT(LastVolumeOf("ui_click_next"), 0.f);
    EXPECT_TRUE(TheSoundManager::Instance->Mute());
    EXPECT_EQ(s->txtSound->text, "SOUND OFF");
    EXPECT_EQ(Tint(s->buSound), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Settings::GetString("Sound"), "off");
    Tap(s->buSound);
    EXPECT_EQ(LastVolumeOf("ui_click_next"), 0.f);
    EXPECT_FALSE(TheSoundManager::Instance->Mute());
    EXPECT_EQ(s->txtSound->text, "SOUND ON");
}

TEST_F(SettingTest, MusicStoredOffShowsGreyAndMusicOffAfterARestart) {
    StartOn(SCENE::Menu);
    Setting* s = OpenSettings();
    Tap(s->buMusic);
    EXPECT_TRUE(MusicManager::Instance->Mute());
    EXPECT_EQ(s->txtMusic->text, "MUSIC OFF");
    StopGame();
    // The restart repeats the setup in order: settings, definitions and scenes are back before the
    // menu starts, so the popup can only show what was stored.
    ReopenSettings();
    SetGameDefinitions(Shipped());
    RegisterScenes();
    StartOn(SCENE::Menu);
    s = OpenSettings();
    EXPECT_EQ(s->txtMusic->text, "MUSIC OFF");
    EXPECT_EQ(Tint(s->buMusic), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(s->txtSound->text, "SOUND ON");
}

TEST_F(SettingTest, LinksOpenTheGameInfoPagesAndTheReport) {
    StartOn(SCENE::Menu);
    Setting* s = OpenSettings();
    const InfoGame* info = TheDataManager::Instance->GAME_INFO();
    ASSERT_NE(info, nullptr);
    Tap(s->buFacebook);
    Tap(s->buLikeUs);
    Tap(s->buMoregame);
    Tap(s->buReport);
    // The comparison is ordered, so the presses above must keep the order of this list.
    EXPECT_EQ(backend.linksOpened,
              (std::vector<std::string>{info->strFacebook, info->strLinkLike, info->strLinkMoreGame, Ui()->strLinkReport}));
    EXPECT_TRUE(Log::Contains("bug report"));
    Tap(s->buAbout);
    EXPECT_TRUE(Showing(POP_UP::about_us));
    Ui()->HidePopup(POP_UP::about_us);
    Tap(s->buBack);
    EXPECT_FALSE(Showing(POP_UP::setting));
    EXPECT_TRUE(Played("ui_click_back"));
}

}  // namespace
}  // namespace lb::test
