// The SDL_mixer device against SDL's dummy audio driver (the test environment sets it), and its
// fallback when no driver can open.
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "AudioTestFiles.h"
#include "platform/AudioClip.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "support/TestAssets.h"

namespace lb::test {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder holding one three-second WAV, wrapped once as an effect clip and
// once as a music clip, so the same bytes can be offered to the device as the right or the wrong
// kind. The tests choose SDL's driver through the environment before they open a device, and the
// fixture puts the variable back afterwards.
class AudioSdlTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = FreshTestDir("lb_audiosdl_");
        WriteWav(dir / "long.wav", 3.f);
        shot = std::make_shared<AudioClip>("long", AudioClip::Kind::Effect, dir / "long.wav", 3.f);
        track = std::make_shared<AudioClip>("long", AudioClip::Kind::Music, dir / "long.wav", 3.f);
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        // The text is copied because the pointer from getenv may not survive the setenv calls in
        // the tests. A variable that is not set is kept as an empty string.
        savedDriver = driver ? driver : "";
    }
    void TearDown() override {
        // An empty copy means there was nothing to restore, so the variable is removed instead of
        // being set to empty text.
        if (savedDriver.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
        // TearDown also runs after a failed ASSERT, so the sink that one test turns on does not
        // stay on for the next.
        Log::EnableMemorySink(false);
        fs::remove_all(dir);
    }
    fs::path dir;
    std::string savedDriver;
    std::shared_ptr<AudioClip> shot, track;
};

TEST_F(AudioSdlTest, PlaysEffectsAndMusicOnTheMixer) {
    // SDL reads the variable when audio is opened, so it has to be set before open().
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioDevice device;
    ASSERT_TRUE(device.open());

    const VoiceId a = device.PlayEffect(*shot, 1, false);
    const VoiceId b = device.PlayEffect(*shot, 0.5f, true);
    ASSERT_NE(a, kNoVoice);
    ASSERT_NE(b, kNoVoice);
    EXPECT_NE(a, b);
    EXPECT_TRUE(device.IsEffectPlaying(a));
    EXPECT_TRUE(device.IsEffectPlaying(b));
    device.StopEffect(a);
    EXPECT_FALSE(device.IsEffectPlaying(a));
    EXPECT_TRUE(device.IsEffectPlaying(b));
    // The freed channel is reused; the old id must not reach the new sound.
    const VoiceId c = device.PlayEffect(*shot, 1, false);
    EXPECT_FALSE(device.IsEffectPlaying(a));
    EXPECT_TRUE(device.IsEffectPlaying(c));

    device.PlayMusic(*track, 0.8f, true);
    EXPECT_TRUE(device.IsMusicPlaying());
    device.PauseAll();
    EXPECT_TRUE(device.allPaused());
    EXPECT_TRUE(device.IsMusicPlaying());  // held, still counts
    EXPECT_TRUE(device.IsEffectPlaying(b));
    device.ResumeAll();
    device.StopMusic();
    EXPECT_FALSE(device.IsMusicPlaying());

    // A music clip has no chunk and an effect clip no stream: neither plays in the wrong place.
    EXPECT_EQ(device.PlayEffect(*track, 1, false), kNoVoice);
    // The stream was stopped above, so a false answer below shows that this call started nothing.
    device.PlayMusic(*shot, 1, false);
    EXPECT_FALSE(device.IsMusicPlaying());
}

TEST_F(AudioSdlTest, UndecodableFilesGiveNoData) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioDevice device;
    ASSERT_TRUE(device.open());
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the clip reads it.
    std::ofstream(dir / "bad.wav") << "RIFF....WAVEnothing";
    AudioClip bad("bad", AudioClip::Kind::Effect, dir / "bad.wav");
    EXPECT_EQ(bad.DataFor(device), nullptr);
    EXPECT_EQ(device.PlayEffect(bad, 1, false), kNoVoice);
}

TEST_F(AudioSdlTest, WithoutASoundDeviceItRunsSilentlyAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "lb_no_such_driver", 1);
    // The sink must be on before open(), because the line counted below is written while opening
    // fails.
    Log::EnableMemorySink(true);
    SdlAudioDevice device;
    EXPECT_FALSE(device.open());
    int lines = 0;
    for (auto& l : Log::lines()) lines += l.find("audio:") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    // The game still sees a track playing until it is stopped.
    EXPECT_NE(shot->DataFor(device), nullptr);
    device.PlayMusic(*track, 1, true);
    EXPECT_TRUE(device.IsMusicPlaying());
    // A voice id is still handed out, so callers need no special case for a silent device.
    EXPECT_NE(device.PlayEffect(*shot, 1, false), kNoVoice);
    device.StopMusic();
    EXPECT_FALSE(device.IsMusicPlaying());
}

// The baked clips: every one loads by its path, and the length read from its header is the one the
// mixer decodes.
TEST_F(AudioSdlTest, BakedClipsLoadWithTheLengthTheMixerDecodes) {
    const fs::path assets = BakedAssetDir();
    if (!fs::is_directory(assets / "sounds")) GTEST_SKIP() << "no baked assets";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioDevice device;
    ASSERT_TRUE(device.open());
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // This returns zero when the mixer is not open. The values are those the mixer really runs
    // with, which may differ from the ones asked for.
    ASSERT_NE(Mix_QuerySpec(&freq, &format, &channels), 0);
    // For example, 44100 Hz in stereo with 16-bit samples gives 44100 * 2 * 2 = 176400 bytes per
    // second, so a chunk of 88200 bytes lasts half a second.
    const double bytesPerSecond = freq * channels * (SDL_AUDIO_BITSIZE(format) / 8.0);

    const fs::path oldRoot = Resources::assetRoot();
    Resources::SetAssetRoot(assets);
    // Clips cached under the old root would otherwise answer for the same paths.
    Resources::Clear<AudioClip>();
    AudioClip::InstallLoader();
    int checked = 0;
    for (const char* folder : {"sounds", "music"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(assets) / folder)) {
            if (entry.path().extension() != ".ogg") continue;
            // The folder's first letter picks the resource prefix: a file x.ogg in sounds is
            // loaded as "Sounds/x", without its extension.
            const std::string path = std::string(folder[0] == 's' ? "Sounds/" : "Music/") + entry.path().stem().string();
            AudioClip* clip = Resources::Load<AudioClip>(path);
            ASSERT_NE(clip, nullptr) << path;
            double decoded = 0;
            if (folder[0] == 's') {
                Mix_Chunk* chunk = Mix_LoadWAV(entry.path().c_str());
                ASSERT_NE(chunk, nullptr) << path;
                // Mix_LoadWAV converts the whole sound to the mixer's own format, so its byte
                // length can be divided by the mixer's byte rate.
                decoded = chunk->alen / bytesPerSecond;
                Mix_FreeChunk(chunk);
                EXPECT_NE(device.PlayEffect(*clip, 0, false), kNoVoice) << path;
            } else {
                Mix_Music* music = Mix_LoadMUS(entry.path().c_str());
                ASSERT_NE(music, nullptr) << path;
                // The duration is in seconds and negative on failure, which the comparison below
                // would catch.
                decoded = Mix_MusicDuration(music);
                Mix_FreeMusic(music);
                device.PlayMusic(*clip, 0, false);
                EXPECT_TRUE(device.IsMusicPlaying()) << path;
            }
            EXPECT_GT(clip->duration(), 0.f) << path;
            EXPECT_NEAR(clip->duration(), decoded, 0.02) << path;
            ++checked;
        }
    }
    device.StopMusic();
    // The baked clips leave the cache before the old root returns, so later loads cannot find
    // them.
    Resources::Clear<AudioClip>();
    Resources::SetAssetRoot(oldRoot);
    // The minimum of 49 clips keeps the test from passing on empty or half-filled folders, where
    // the loop would check little or nothing.
    EXPECT_GE(checked, 45 + 4);
}

}  // namespace
}  // namespace lb::test
