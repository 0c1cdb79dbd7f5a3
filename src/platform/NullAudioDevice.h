#pragma once
// The silent device: plays nothing but keeps the state a real device would have, so that the game
// behaves the same with or without a sound card (a track "plays" until it ends or is stopped, a
// paused sound's clock stands still). Time is the engine's unscaled clock, so it is deterministic
// under the headless backend.
//
// A clip of unknown length (duration 0) plays until stopped.
#include <array>

#include "platform/AudioDevice.h"

namespace lb {

class NullAudioDevice : public AudioDevice {
public:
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
    bool allPaused() const override { return allPaused_; }

    // ---- state, for tests ---------------------------------------------------------------------
    float musicVolume() const { return music_.volume; }
    bool musicPaused() const { return musicPaused_; }
    // Volume of a playing effect; -1 when it is not playing.
    float EffectVolume(VoiceId voice) const;
    int playingEffects() const;

private:
    struct Voice {
        bool active = false;
        bool loop = false;
        float duration = 0;
        float volume = 1;
        double start = 0;
        double heldSince = -1;  // >= 0 while paused
        double heldTotal = 0;   // seconds spent paused so far
        uint32_t serial = 0;

        double Elapsed(double now) const { return (heldSince >= 0 ? heldSince : now) - start - heldTotal; }
        bool Playing(double now) const { return active && (loop || duration <= 0 || Elapsed(now) < duration); }
        void Hold(double now) { if (heldSince < 0) heldSince = now; }
        void Release(double now) {
            if (heldSince < 0) return;
            heldTotal += now - heldSince;
            heldSince = -1;
        }
    };
    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice) { return const_cast<Voice*>(static_cast<const NullAudioDevice*>(this)->Find(voice)); }
    static void Start(Voice& v, const AudioClip& clip, float volume, bool loop);

    std::array<Voice, kChannels> channels_{};
    Voice music_;
    uint32_t nextSerial_ = 1;
    bool musicPaused_ = false;  // paused by the music source itself
    bool allPaused_ = false;    // held for focus loss
};

}  // namespace lb
