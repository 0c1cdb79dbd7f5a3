#pragma once
// The headless audio device: silent like NullAudioDevice, and keeps a record of every request
// with the clip name, the volume and the frame number, for tests to assert on.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/NullAudioDevice.h"

namespace lb {

class RecordingAudioDevice : public NullAudioDevice {
public:
    struct Entry {
        enum class Kind { Effect, EffectStop, EffectVolume, MusicStart, MusicStop, MusicPause, MusicResume,
                          MusicVolume, PauseAll, ResumeAll };
        Kind kind;
        std::string clip;  // empty where no clip is named (stops, volumes, pauses)
        float volume = 0;  // the level asked for (starts and volume changes)
        bool loop = false;
        uint64_t frame = 0;
    };
    std::vector<Entry> entries;

    // Entries of one kind, in order.
    std::vector<Entry> Of(Entry::Kind kind) const;
    // Clip names of the effects started, in order.
    std::vector<std::string> EffectNames() const;
    // The clip the music stream was last started with ("" before any).
    const std::string& musicClip() const { return musicClip_; }
    void Clear() { entries.clear(); }

    VoiceId PlayEffect(const AudioClip& clip, float volume, bool loop) override;
    void StopEffect(VoiceId voice) override;
    void SetEffectVolume(VoiceId voice, float volume) override;
    void PlayMusic(const AudioClip& clip, float volume, bool loop) override;
    void StopMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void SetMusicVolume(float volume) override;
    void PauseAll() override;
    void ResumeAll() override;

private:
    void Add(Entry::Kind kind, std::string clip = {}, float volume = 0, bool loop = false);
    std::string musicClip_;
};

}  // namespace lb
