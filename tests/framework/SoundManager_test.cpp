/*
 * Runs the sound and music managers alone on the headless engine and reads what they did from a
 * recording audio device. StartAudio builds both and fills sound and music, so it comes before any
 * use of them, and settings written ahead of it are what the managers read as they start.
 * RestartAudio plays the part of closing and opening the program, which shows what was really
 * stored. The tests cover the mute switches, the choice of clips and tracks, delays, adverts, loss
 * of focus and duplicate managers.
 */
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "FrameworkFixture.h"
#include "content/SoundManagers.h"
#include "framework/MusicManager.h"
#include "framework/TheSoundManager.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"

namespace lb::test {
namespace {

using Kind = RecordingAudioDevice::Entry::Kind;

class SoundTest : public FrameworkTest {
protected:
    // The two managers as a start of the game makes them, through their first frame.
    void StartAudio() {
        {
            // Both managers are built inside one scope, which closes before the first frame runs.
            Engine::BuildScope scope;
            BuildTheSoundManager();
            BuildMusicManager();
        }
        Frames(1);
        sound = TheSoundManager::Instance;
        music = MusicManager::Instance;
        // A failed ASSERT in a helper leaves only the helper, so the calling test would go on with
        // a null pointer.
        ASSERT_NE(sound, nullptr);
        ASSERT_NE(music, nullptr);
    }
    void RestartAudio() {
        // The order matters. The old managers end first, then the settings are read back from the
        // file so that only stored values count, and the record is cleared so that it holds the
        // new run alone. Pointers copied from sound or music before this call are stale
        // afterwards.
        StopGame();
        ReopenSettings();
        audio.Clear();
        StartAudio();
    }
    // Volumes of the recorded entries of one kind, oldest first, so back() is the latest.
    std::vector<float> Levels(Kind kind) const {
        std::vector<float> out;
        for (auto& e : audio.Of(kind)) out.push_back(e.volume);
        return out;
    }

    TheSoundManager* sound = nullptr;
    MusicManager* music = nullptr;
};

TEST_F(SoundTest, EveryBakedClipIsInTheListInValueOrder) {
    StartAudio();
    ASSERT_EQ(sound->LIST_SOUND.size(), 45u);
    for (size_t v = 0; v < sound->LIST_SOUND.size(); ++v) {
        const SOUND_CONFIG& entry = sound->LIST_SOUND[v];
        // The position in the list must equal the enum value, because a clip is found by using the
        // value as an index. A clip out of place would play under another sound's name.
        EXPECT_EQ(static_cast<size_t>(entry.eSound), v);
        ASSERT_NE(entry.auAudioClip, nullptr) << EnumName(entry.eSound);
        EXPECT_EQ(entry.auAudioClip->name(), EnumName(entry.eSound));
    }
    EXPECT_EQ(music->LIST_SOUND_TRACK.size(), kMusicTracks.size());
}

TEST_F(SoundTest, FirstStartWritesOnForBothSwitchesAndPlays) {
    // Makes sure this really is a first start: with a key already stored, the checks below would
    // prove nothing about the default.
    ASSERT_FALSE(Settings::HasKey("Sound"));
    StartAudio();
    EXPECT_FALSE(sound->Mute());
    EXPECT_FALSE(music->Mute());
    // Written back and flushed: the next start reads them from the file.
    ReopenSettings();
    EXPECT_EQ(Settings::GetString("Sound"), "on");
    EXPECT_EQ(Settings::GetString("Music"), "on");

    sound->PlaySound(SOUND::ui_click_next);
    EXPECT_EQ(audio.EffectNames(), std::vector<std::string>{"ui_click_next"});
    EXPECT_EQ(Levels(Kind::Effect), std::vector<float>{1.f});
    // The first frame started a track of the list, heard.
    ASSERT_EQ(audio.Of(Kind::MusicStart).size(), 1u);
    EXPECT_EQ(audio.Of(Kind::MusicStart)[0].volume, 1.f);
    EXPECT_TRUE(audio.Of(Kind::MusicStart)[0].loop);
    EXPECT_NE(std::find(kMusicTracks.begin(), kMusicTracks.end(), audio.musicClip()), kMusicTracks.end());
}

// Each switch alone, then both: what is stored and what the next start hears.
class SwitchTest : public SoundTest, public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(SwitchTest, MuteIsStoredAndSurvivesARestartIndependently) {
    const auto [muteSound, muteMusic] = GetParam();
    StartAudio();
    // With an argument Mute sets and stores the switch, and without one it only reports it. The
    // two switches go to separate keys, so neither may change the other.
    sound->Mute(muteSound);
    music->Mute(muteMusic);
    EXPECT_EQ(Settings::GetString("Sound"), muteSound ? "off" : "on");
    EXPECT_EQ(Settings::GetString("Music"), muteMusic ? "off" : "on");

    RestartAudio();
    EXPECT_EQ(sound->Mute(), muteSound);
    EXPECT_EQ(music->Mute(), muteMusic);
    EXPECT_EQ(sound->GetValueMuteFormData(), muteSound);
    EXPECT_EQ(music->GetValueMuteFormData(), muteMusic);
    sound->PlaySound(SOUND::ui_cannot);
    // A muted source still plays, silently.
    EXPECT_EQ(Levels(Kind::Effect), std::vector<float>{muteSound ? 0.f : 1.f});
    EXPECT_EQ(Levels(Kind::MusicStart), std::vector<float>{muteMusic ? 0.f : 1.f});
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchTest,
                         ::testing::Values(std::tuple{true, false}, std::tuple{false, true}, std::tuple{true, true},
                                           std::tuple{false, false}));

TEST_F(SoundTest, OnlyTheExactTextOffMutes) {
    // Wrong case in one and a trailing blank in the other. Both count as on, and the start writes
    // the plain "on" back over them.
    Settings::SetString("Sound", "OFF");
    Settings::SetString("Music", "off ");
    StartAudio();
    EXPECT_FALSE(sound->Mute());
    EXPECT_FALSE(music->Mute());
    EXPECT_EQ(Settings::GetString("Sound"), "on");
    EXPECT_EQ(Settings::GetString("Music"), "on");
}

TEST_F(SoundTest, AGameResetKeepsTheFlagsForTheRunAndTurnsBothOnAtTheNextStart) {
    StartAudio();
    sound->Mute(true);
    music->Mute(true);
    Settings::DeleteAll();
    // Puts the emptied settings into the file, which is what RestartAudio reads back. The running
    // managers keep their own flags, so they stay muted until then.
    Settings::Flush();
    EXPECT_TRUE(sound->Mute());
    EXPECT_TRUE(music->Mute());
    RestartAudio();
    EXPECT_FALSE(sound->Mute());
    EXPECT_FALSE(music->Mute());
}

TEST_F(SoundTest, PlayKeepsAPlayingTrackAndPicksAfreshAfterStop) {
    StartAudio();
    const std::string first = audio.musicClip();
    // Play does nothing while a track is running, so the count of starts stays at 1 and the track
    // does not change.
    music->Play();
    music->Play();
    EXPECT_EQ(audio.Of(Kind::MusicStart).size(), 1u);
    EXPECT_EQ(audio.musicClip(), first);

    music->Stop();
    EXPECT_FALSE(music->m_audioSource->isPlaying());
    music->Play();
    EXPECT_EQ(audio.Of(Kind::MusicStart).size(), 2u);
    EXPECT_TRUE(music->m_audioSource->isPlaying());

    // PlayHard always starts one, and over many picks every track of the list comes up.
    std::set<std::string> heard;
    // Tracks are picked at random, but the fixture seeds the generator, so the outcome is the same
    // on every run.
    for (int i = 0; i < 200; ++i) {
        music->PlayHard();
        heard.insert(audio.musicClip());
    }
    // One start from the first frame, one from Play after Stop, and 200 from the loop.
    EXPECT_EQ(audio.Of(Kind::MusicStart).size(), 202u);
    EXPECT_EQ(heard, (std::set<std::string>(kMusicTracks.begin(), kMusicTracks.end())));
}

TEST_F(SoundTest, GunSoundsFollowTheWeapon) {
    StartAudio();
    const std::vector<std::pair<WEAPON, const char*>> cases = {
        {WEAPON::colt_python, "sfx_gun_glock"},   {WEAPON::shotgun, "sfx_gun_shotgun"},
        {WEAPON::shotgun2barrel, "sfx_gun_shotgun"}, {WEAPON::fn_p90, "sfx_gun_ar15"},
        {WEAPON::ak47, "sfx_gun_ak"},             {WEAPON::m16, "sfx_gun_m16"},
        {WEAPON::m134, "sfx_gun_gunmachine"},     {WEAPON::firegun, "sfx_gun_firegun"},
        {WEAPON::bazoka, "sfx_gun_bazoka"},       {WEAPON::stun_gun, "sfx_gun_electric"},
    };
    // Ties the table to the enum: a new weapon fails here until it has a row of its own.
    ASSERT_EQ(cases.size(), static_cast<size_t>(EnumCount<WEAPON>()));
    for (const auto& [weapon, expected] : cases) {
        audio.Clear();
        sound->PlayGunSound(weapon);
        EXPECT_EQ(audio.EffectNames(), std::vector<std::string>{expected}) << EnumName(weapon);
    }
    audio.Clear();
    // One past the last weapon: a value without a sound must play nothing at all.
    sound->PlayGunSound(static_cast<WEAPON>(EnumCount<WEAPON>()));
    EXPECT_TRUE(audio.EffectNames().empty());
}

TEST_F(SoundTest, ZombieSoundsPickAmongTheirOwnClips) {
    StartAudio();
    struct Case {
        // A plain function pointer, so each row can name its manager call through a lambda without
        // captures.
        void (*play)(TheSoundManager&);
        SOUND first;
        int count;
    };
    const Case cases[] = {
        {[](TheSoundManager& m) { m.ZombieExplosion(); }, SOUND::sfx_zombie_die1, 3},
        {[](TheSoundManager& m) { m.ZombieGruzz(); }, SOUND::sfx_zombie_gruzz_1, 5},
        {[](TheSoundManager& m) { m.ZombieAttack(); }, SOUND::sfx_zom_attack_1, 5},
    };
    for (const Case& c : cases) {
        std::set<std::string> heard;
        for (int i = 0; i < 300; ++i) {
            audio.Clear();
            c.play(*sound);
            ASSERT_EQ(audio.EffectNames().size(), 1u);
            // _indexOfZombie holds the offset picked by the call just made. With 2 after
            // ZombieExplosion, the clip must be the one two values past sfx_zombie_die1.
            const SOUND expected = static_cast<SOUND>(static_cast<int>(c.first) + sound->_indexOfZombie);
            EXPECT_EQ(audio.EffectNames()[0], EnumName(expected));
            heard.insert(audio.EffectNames()[0]);
        }
        // Over 300 calls every clip of the group has to come up, and the number of different names
        // shows that none came from beyond it.
        EXPECT_EQ(heard.size(), static_cast<size_t>(c.count)) << EnumName(c.first);
    }
}

TEST_F(SoundTest, DelayedSoundWaitsRealTimeThroughAPause) {
    StartAudio();
    Time::SetTimeScale(0);
    sound->PlaySound(SOUND::ui_victory, 0.5f);
    // Half a second is 30 frames at 1/60 s: silent through the 29th, heard on the 30th. With the
    // time scale at 0, a delay counted in game time would never run out.
    Frames(29);
    EXPECT_TRUE(audio.EffectNames().empty());
    Frames(1);
    EXPECT_EQ(audio.EffectNames(), std::vector<std::string>{"ui_victory"});
}

TEST_F(SoundTest, CheckPlayingSoundReadsTheCurrentClipOnly) {
    StartAudio();
    sound->PlaySound(SOUND::sfx_drum);
    EXPECT_FALSE(sound->CheckPlayingSound(SOUND::sfx_drum));  // one-shots set no clip
    // Sets the clip by hand, since the check compares the source's current clip and PlaySound
    // leaves that alone.
    sound->m_audioSource->clip = sound->LIST_SOUND[EnumIndex(SOUND::sfx_drum)].auAudioClip;
    EXPECT_TRUE(sound->CheckPlayingSound(SOUND::sfx_drum));
    EXPECT_FALSE(sound->CheckPlayingSound(SOUND::sfx_break));
}

TEST_F(SoundTest, AnAdvertSilencesBothWithoutTouchingTheSwitches) {
    StartAudio();
    sound->Mute(true);
    TheEventManager::PostEvent_OnAdsOpening();
    EXPECT_EQ(sound->m_audioSource->volume(), 0.f);
    EXPECT_EQ(music->m_audioSource->volume(), 0.f);
    EXPECT_EQ(audio.musicVolume(), 0.f);
    // The switch and the advert silence the source separately. Unmuting during the advert stores
    // "on" at once but leaves the volume at 0, and closing the advert then brings it to 1 because
    // the switch is on.
    sound->Mute(false);
    sound->PlaySound(SOUND::ui_click_next);
    EXPECT_EQ(Levels(Kind::Effect), std::vector<float>{0.f});  // unmuted, but the advert is open
    EXPECT_EQ(Settings::GetString("Sound"), "on");
    EXPECT_EQ(Settings::GetString("Music"), "on");
    EXPECT_FALSE(music->Mute());

    TheEventManager::PostEvent_OnAdsClosed();
    EXPECT_EQ(sound->m_audioSource->volume(), 1.f);
    EXPECT_EQ(audio.musicVolume(), 1.f);
    sound->PlaySound(SOUND::ui_click_next);
    EXPECT_EQ(Levels(Kind::Effect).back(), 1.f);
}

TEST_F(SoundTest, LosingTheWindowHoldsAllSoundUntilItComesBack) {
    StartAudio();
    backend.SetFocus(false);
    Frames(1);
    EXPECT_EQ(audio.Of(Kind::PauseAll).size(), 1u);
    EXPECT_TRUE(audio.allPaused());
    sound->PlaySound(SOUND::sfx_reload);  // starts held
    Frames(5);
    // A held track still counts as playing, so the hold is not mistaken for a stop.
    EXPECT_TRUE(music->m_audioSource->isPlaying());
    backend.SetFocus(true);
    Frames(1);
    EXPECT_EQ(audio.Of(Kind::ResumeAll).size(), 1u);
    EXPECT_FALSE(audio.allPaused());
}

TEST_F(SoundTest, ALaterCopyGoesAndTheFirstStays) {
    StartAudio();
    sound->Mute(true);
    music->Mute(true);
    GameObject* again = nullptr;
    {
        Engine::BuildScope scope;
        again = BuildTheSoundManager();
        BuildMusicManager();
    }
    // Gives the copies time to start, notice the first managers and remove themselves.
    Frames(2);
    EXPECT_EQ(TheSoundManager::Instance, sound);
    EXPECT_EQ(MusicManager::Instance, music);
    EXPECT_EQ(GameObject::Find("TheSoundManager"), sound->gameObject);
    // Only the address of the copy is compared. The object may be gone by now, so it must not be
    // read through this pointer.
    EXPECT_NE(GameObject::Find("TheSoundManager"), again);
    // The copies neither re-read the switches nor started another track.
    EXPECT_TRUE(sound->Mute());
    EXPECT_TRUE(music->Mute());
    // Still the single start from StartAudio, so the second music manager left before playing
    // anything.
    EXPECT_EQ(audio.Of(Kind::MusicStart).size(), 1u);
    // Both survive scene loads.
    Engine::RegisterScene("SoundTestEmpty", [] {});
    Engine::Get().LoadSceneImmediately("SoundTestEmpty");
    EXPECT_EQ(TheSoundManager::Instance, sound);
    EXPECT_EQ(MusicManager::Instance, music);
}

TEST_F(SoundTest, AShortListIsLoggedNotPlayed) {
    StartAudio();
    // Leaves positions 0 to 9, so the sound asked for next lies past the end. The manager has to
    // check the length before indexing, and it logs the name instead of playing.
    sound->LIST_SOUND.resize(10);
    sound->PlaySound(SOUND::sfx_zombie_die3);
    EXPECT_TRUE(audio.EffectNames().empty());
    EXPECT_TRUE(Log::Contains("sfx_zombie_die3"));
}

}  // namespace
}  // namespace lb::test
