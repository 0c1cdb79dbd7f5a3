/*
 * Plays clips through audio sources into a recording device, then checks both what the device was
 * told and what the sources report about themselves. The clips name no file and carry only a
 * length, so a sound ends purely by the frames a test steps through. Frame counts are chosen
 * around those lengths at about sixty frames a second: 110 frames fall short of a two-second track
 * and 130 go past it. Recorded entries are read by kind and in order, while the device's live
 * state tells what is still sounding.
 */
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Resources.h"
#include "platform/headless/RecordingAudioDevice.h"

namespace lb::test {
namespace {

using Kind = RecordingAudioDevice::Entry::Kind;

// The engine fixture is set up first and its backend is then pointed at the recording device,
// before any source exists to play. The shared pointers own the clips; sources are handed raw
// pointers, so the clips have to stay alive while they are in use.
class AudioSourceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        backend.SetAudioDevice(&device);
        shot = std::make_shared<AudioClip>("shot", AudioClip::Kind::Effect, "", 0.5f);
        growl = std::make_shared<AudioClip>("growl", AudioClip::Kind::Effect, "", 1.0f);
        track = std::make_shared<AudioClip>("track", AudioClip::Kind::Music, "", 2.0f);
    }
    AudioSource* MakeSource(AudioSource::Kind kind, const char* name = "audio") {
        return GameObject::Create(name)->AddComponent<AudioSource>(kind);
    }
    // Volumes come back in the order they were recorded, so back() is the latest level sent to the
    // device.
    std::vector<float> Volumes(Kind kind) const {
        std::vector<float> out;
        for (auto& e : device.Of(kind)) out.push_back(e.volume);
        return out;
    }

    RecordingAudioDevice device;
    std::shared_ptr<AudioClip> shot, growl, track;
};

TEST_F(AudioSourceTest, OneShotsOverlapAndAreRecordedInOrder) {
    AudioSource* fx = MakeSource(AudioSource::Kind::Effects);
    fx->PlayOneShot(shot.get());
    fx->PlayOneShot(growl.get(), 0.5f);
    Frames(1);
    fx->PlayOneShot(shot.get());

    EXPECT_EQ(device.EffectNames(), (std::vector<std::string>{"shot", "growl", "shot"}));
    EXPECT_EQ(Volumes(Kind::Effect), (std::vector<float>{1.f, 0.5f, 1.f}));
    auto effects = device.Of(Kind::Effect);
    EXPECT_EQ(effects[0].frame, effects[1].frame);
    // One frame was stepped between the two groups, so the stamps differ by exactly one.
    EXPECT_EQ(effects[2].frame, effects[0].frame + 1);
    EXPECT_EQ(device.playingEffects(), 3);  // none cut the others off
    // One-shots are not the source's clip.
    EXPECT_EQ(fx->clip, nullptr);
    EXPECT_FALSE(fx->isPlaying());
    // The last shot is now 31 frames old, about 0.52 s, and the first pair 32 frames, about 0.53
    // s. Both shots are over, while the one-second growl goes on.
    Frames(31);  // past the half-second shots, within the growl
    EXPECT_EQ(device.playingEffects(), 1);
}

TEST_F(AudioSourceTest, MutedSourcesPlaySilentlyAndStayPlaying) {
    AudioSource* fx = MakeSource(AudioSource::Kind::Effects);
    AudioSource* music = MakeSource(AudioSource::Kind::Music);
    fx->SetMute(true);
    music->SetMute(true);
    fx->PlayOneShot(growl.get());
    music->clip = track.get();
    music->loop = true;
    music->Play();
    Frames(10);

    // A muted sound is really started, at volume zero, which is why unmuting can bring it back
    // partway through.
    EXPECT_EQ(Volumes(Kind::Effect), (std::vector<float>{0.f}));
    EXPECT_EQ(Volumes(Kind::MusicStart), (std::vector<float>{0.f}));
    EXPECT_EQ(device.playingEffects(), 1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->mute());

    // Unmuting brings the sounds still going back to the source's level.
    fx->SetVolume(0.5f);
    fx->SetMute(false);
    music->SetMute(false);
    // The one-shot's own scale of 1 times the source's 0.5 gives 0.5. The volume was changed while
    // muted and has its effect once the mute is lifted.
    EXPECT_EQ(Volumes(Kind::EffectVolume).back(), 0.5f);
    EXPECT_EQ(device.musicVolume(), 1.f);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioSourceTest, VolumeAppliesToSoundsAlreadyPlaying) {
    AudioSource* fx = MakeSource(AudioSource::Kind::Effects);
    AudioSource* music = MakeSource(AudioSource::Kind::Music);
    fx->PlayOneShot(growl.get(), 0.5f);
    music->clip = track.get();
    music->Play();
    // An advert covers the screen: both go quiet without touching the mute flags.
    fx->SetVolume(0);
    music->SetVolume(0);
    EXPECT_EQ(Volumes(Kind::EffectVolume), (std::vector<float>{0.f}));
    EXPECT_EQ(device.musicVolume(), 0.f);
    EXPECT_FALSE(fx->mute());
    // This shot starts while the source is at zero, so it is recorded at 0 and rises with the
    // growl at the next volume change.
    fx->PlayOneShot(shot.get());
    fx->SetVolume(1);
    music->SetVolume(1);
    // The half-volume one-shot keeps its own scale.
    EXPECT_EQ(Volumes(Kind::EffectVolume), (std::vector<float>{0.f, 0.5f, 1.f}));
    // These are the starting levels, source volume times one-shot scale: 1 * 0.5 for the growl and
    // 0 * 1 for the shot. Later changes are recorded under EffectVolume instead.
    EXPECT_EQ(Volumes(Kind::Effect), (std::vector<float>{0.5f, 0.f}));
    EXPECT_EQ(device.musicVolume(), 1.f);
}

TEST_F(AudioSourceTest, MusicRunsToItsEndUnlessLoopedAndStopEndsIt) {
    AudioSource* music = MakeSource(AudioSource::Kind::Music);
    music->clip = track.get();  // 2 s
    music->Play();
    Frames(110);
    EXPECT_TRUE(music->isPlaying());
    // That makes 130 frames, about 2.17 s, just past the end of the track.
    Frames(20);
    EXPECT_FALSE(music->isPlaying());

    music->loop = true;
    music->Play();
    // Five seconds is two and a half times the track's length, so only the loop can keep it
    // playing.
    Frames(300);
    EXPECT_TRUE(music->isPlaying());
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    ASSERT_EQ(device.Of(Kind::MusicStart).size(), 2u);
    EXPECT_TRUE(device.Of(Kind::MusicStart)[1].loop);
    // Running out at the end leaves no stop entry; the single one comes from the explicit Stop().
    EXPECT_EQ(device.Of(Kind::MusicStop).size(), 1u);
    EXPECT_EQ(device.musicClip(), "track");
}

TEST_F(AudioSourceTest, TheLastMusicSourceToPlayOwnsTheStream) {
    AudioSource* a = MakeSource(AudioSource::Kind::Music, "a");
    AudioSource* b = MakeSource(AudioSource::Kind::Music, "b");
    a->clip = track.get();
    b->clip = track.get();
    a->Play();
    b->Play();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    a->Stop();  // not its stream any more
    EXPECT_TRUE(b->isPlaying());
    // Handing the stream from one source to the other records no stop either, so the list stays
    // empty through both the takeover and the refused Stop().
    EXPECT_TRUE(device.Of(Kind::MusicStop).empty());
}

TEST_F(AudioSourceTest, EffectsSourceClipLoopsAndStopSilencesEverything) {
    AudioSource* fx = MakeSource(AudioSource::Kind::Effects);
    fx->clip = shot.get();
    fx->loop = true;
    fx->Play();
    fx->PlayOneShot(growl.get());
    // Two seconds is four times the shot's length, so the source's clip is still playing only
    // because it loops.
    Frames(120);
    EXPECT_TRUE(fx->isPlaying());
    fx->Stop();
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_EQ(device.playingEffects(), 0);
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsItsSoundsAndInactiveSourcesStaySilent) {
    AudioSource* music = MakeSource(AudioSource::Kind::Music);
    music->clip = track.get();
    music->loop = true;
    music->Play();
    music->gameObject->SetActive(false);
    EXPECT_FALSE(device.IsMusicPlaying());
    // With its object inactive the source ignores both calls, so the single music start counted
    // below is the one from before.
    music->Play();
    music->PlayOneShot(shot.get());
    EXPECT_EQ(device.Of(Kind::MusicStart).size(), 1u);
    EXPECT_TRUE(device.Of(Kind::Effect).empty());
}

TEST_F(AudioSourceTest, FocusLossHoldsTheSoundAndItsClock) {
    AudioSource* music = MakeSource(AudioSource::Kind::Music);
    music->clip = track.get();  // 2 s, not looped
    music->Play();
    Frames(60);
    backend.SetFocus(false);
    // Ten seconds pass without focus. Had they counted, the two-second track would be long over.
    Frames(600);
    EXPECT_TRUE(device.allPaused());
    EXPECT_TRUE(music->isPlaying());  // held, not over
    music->PlayOneShot(shot.get());   // starts held as well
    backend.SetFocus(true);
    Frames(1);
    EXPECT_FALSE(device.allPaused());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(device.playingEffects(), 1);
    // Only frames with focus count: 60 before the pause and 71 after it make 131, about 2.18 s,
    // which is past the end.
    Frames(70);
    EXPECT_FALSE(music->isPlaying());
    // The pause is sent once when focus goes, not again on each of the 600 frames without it.
    EXPECT_EQ(device.Of(Kind::PauseAll).size(), 1u);
    EXPECT_EQ(device.Of(Kind::ResumeAll).size(), 1u);
}

TEST_F(AudioSourceTest, WhenAllChannelsAreBusyTheOldestSoundGivesWay) {
    AudioSource* fx = MakeSource(AudioSource::Kind::Effects);
    auto endless = std::make_shared<AudioClip>("endless", AudioClip::Kind::Effect);  // unknown length
    fx->clip = endless.get();
    fx->Play();
    // Different clips each, so the cap on one clip's stack does not come into it.
    std::vector<std::shared_ptr<AudioClip>> others;
    // The source's own clip already holds one channel, so the last of these kChannels one-shots
    // finds none free and pushes out the oldest sound.
    for (int i = 0; i < AudioDevice::kChannels; ++i) {
        others.push_back(std::make_shared<AudioClip>("endless " + std::to_string(i), AudioClip::Kind::Effect));
        fx->PlayOneShot(others.back().get());
    }
    EXPECT_EQ(device.playingEffects(), AudioDevice::kChannels);
    EXPECT_FALSE(fx->isPlaying());  // its clip was the oldest
}

// Ten of one clip at once: only the last three sound; other clips are not touched.
TEST_F(AudioSourceTest, OneClipStacksAtMostThreeDeepAndTheOldestGivesWay) {
    AudioSource* fx = MakeSource(AudioSource::Kind::Effects);
    fx->PlayOneShot(growl.get());
    for (int i = 0; i < 10; ++i) fx->PlayOneShot(shot.get());
    EXPECT_EQ(device.playingEffects(), AudioSource::kMaxStacked + 1);
    // The first three shots fill the stack and each of the other seven stops the oldest one: 10 -
    // 3 = 7 stops. The growl is a different clip and is not counted among them.
    EXPECT_EQ(device.Of(Kind::EffectStop).size(), 10u - AudioSource::kMaxStacked);
    Frames(1);
    fx->PlayOneShot(growl.get());
    EXPECT_EQ(device.playingEffects(), AudioSource::kMaxStacked + 2) << "the growls stack beside the shots";
}

}  // namespace
}  // namespace lb::test
