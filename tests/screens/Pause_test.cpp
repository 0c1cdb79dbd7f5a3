// The pause popup: an interstitial and no music while it shows; resume, replay, level selection.
#include "TitleLevelFixture.h"
#include "screens/Pause.h"

namespace lb::test {
namespace {

class PauseTest : public TitleLevelTest {
protected:
    Pause* OpenPause() {
        StartOn(SCENE::Menu);
        Ui()->CURRENT_SCENE = SCENE::Gameplay;
        ScreenServices::showFullAdsHook = [this] { ++adverts; };
        audio.Clear();
        Ui()->ShowPopup(POP_UP::pause);
        return Slot(POP_UP::pause)->GetComponent<Pause>();
    }
    int MusicStarts() const { return static_cast<int>(audio.Of(RecordingAudioDevice::Entry::Kind::MusicStart).size()); }
    int adverts = 0;
};

TEST_F(PauseTest, EachOpeningShowsAnAdvertAndStopsTheMusicAndResumeStartsATrack) {
    Pause* p = OpenPause();
    EXPECT_EQ(adverts, 1);
    EXPECT_FALSE(audio.Of(RecordingAudioDevice::Entry::Kind::MusicStop).empty());
    Tap(p->buBack);
    EXPECT_FALSE(Showing(POP_UP::pause));
    EXPECT_EQ(MusicStarts(), 1);
    Ui()->ShowPopup(POP_UP::pause);
    EXPECT_EQ(adverts, 2);
}

TEST_F(PauseTest, ReplayReloadsTheBattleAndLevelSelectionLeavesIt) {
    Pause* p = OpenPause();
    Tap(p->buLevelSelection);
    EXPECT_FALSE(Showing(POP_UP::pause));
    EXPECT_EQ(Ui()->CURRENT_SCENE, SCENE::LevelSelection);
    EXPECT_EQ(MusicStarts(), 1);
    Seconds(3.0f);
    Ui()->CURRENT_SCENE = SCENE::Gameplay;
    Ui()->ShowPopup(POP_UP::pause);
    Tap(p->buReplay);
    EXPECT_EQ(Ui()->CURRENT_SCENE, SCENE::Gameplay);
    EXPECT_TRUE(Ui()->bLoadingScene);
}

}  // namespace
}  // namespace lb::test
