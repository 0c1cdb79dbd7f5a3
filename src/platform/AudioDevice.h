#pragma once
// What the engine needs from a sound output: decoded clips, overlapping effect voices on a fixed
// set of channels, and one music stream. Implementations: the SDL_mixer device, the silent
// stand-in (NullAudioDevice) and the headless recording device.
//
// Volumes are 0..1. Everything runs on the main thread.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace lb {

class AudioClip;

// Decoded sample data of one clip, owned by the device that decoded it.
class AudioClipData {
public:
    virtual ~AudioClipData() = default;
    virtual size_t bytes() const { return 0; }  // memory of the decoded samples
};

// Names one started effect. Channels are reused, so a stale id never reaches a newer sound.
using VoiceId = uint64_t;
constexpr VoiceId kNoVoice = 0;

class AudioDevice {
public:
    // Channels for effects; when all are busy the oldest sound gives way to the new one.
    static constexpr int kChannels = 32;

    virtual ~AudioDevice() = default;

    // ---- clips ------------------------------------------------------------------------------
    // Decodes the clip's file for this device; nullptr when it cannot be decoded.
    virtual std::shared_ptr<AudioClipData> Decode(const AudioClip& clip) = 0;

    // ---- effects ----------------------------------------------------------------------------
    // Starts the clip on a free channel; kNoVoice if it could not be played.
    virtual VoiceId PlayEffect(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void StopEffect(VoiceId voice) = 0;
    // True from the start until the sound ends or is stopped (also while paused).
    virtual bool IsEffectPlaying(VoiceId voice) const = 0;
    virtual void SetEffectVolume(VoiceId voice, float volume) = 0;

    // ---- music (one stream) -------------------------------------------------------------------
    // Replaces whatever music plays.
    virtual void PlayMusic(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    // True from PlayMusic until it ends or is stopped; a paused stream still counts as playing.
    virtual bool IsMusicPlaying() const = 0;

    // ---- focus ------------------------------------------------------------------------------
    // Holds every channel and the music while the window is in the background. Sounds started
    // meanwhile start held.
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
    virtual bool allPaused() const = 0;
};

// The backend's device, or a silent stand-in when there is none (headless without a recording
// device), so that audio code never has to check.
AudioDevice& CurrentAudioDevice();

}  // namespace lb
