#pragma once
// Sound through SDL_mixer: 44.1 kHz stereo, 32 effect channels of decoded chunks, one streamed
// music track. When no audio device can be opened (no sound card, CI) it logs one line and runs
// as the silent device, so the game plays on unchanged.
//
// The mix: every voice enters at a fraction of its level (kMixRoom), so a heavy battle's overlaps
// have room where SDL_mixer would otherwise clip the sum; after the mix a limiter brings the sum
// back up and holds it under -1 dBFS. The clips' own levels (baked with headroom) set the
// balance of effects and music.
//
// Construct after SDL_Init (it opens the audio subsystem itself) and destroy before SDL_Quit.
#include <array>
#include <memory>

#include "platform/MixLimiter.h"
#include "platform/NullAudioDevice.h"

namespace lb {

class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // False when it fell back to silence.
    bool open() const { return open_; }

    std::shared_ptr<AudioClipData> Decode(const AudioClip& clip) override;

    VoiceId PlayEffect(const AudioClip& clip, float volume, bool loop) override;
    void StopEffect(VoiceId voice) override;
    bool IsEffectPlaying(VoiceId voice) const override;
    void SetEffectVolume(VoiceId voice, float volume) override;

    void PlayMusic(const AudioClip& clip, float volume, bool loop) override;
    void StopMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;

    void PauseAll() override;
    void ResumeAll() override;
    bool allPaused() const override;

    // Every voice enters the sum at 1/kMixRoom of its level (12 dB of room).
    static constexpr float kMixRoom = 4.0f;

private:
    int ChannelOf(VoiceId voice) const;  // -1 if the voice is over or unknown
    // After SDL_mixer summed the voices (audio thread): makeup and limiting.
    static void PostMix(void* self, uint8_t* stream, int bytes);

    bool open_ = false;
    bool subsystem_ = false;   // we initialised SDL's audio subsystem
    // Shared with decoded clips: once the mixer is closed they must not free their data.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(false);
    NullAudioDevice silent_;   // stands in when the mixer could not open
    std::array<uint32_t, kChannels> serials_{};
    uint32_t nextSerial_ = 1;
    bool musicPaused_ = false;
    bool allPaused_ = false;
    bool floatMix_ = true;     // the mixer sums in 32-bit float (else 16-bit integers)
    int mixChannels_ = 2;
    MixLimiter limiter_;       // touched only by the audio thread once the mixer runs
};

}  // namespace lb
