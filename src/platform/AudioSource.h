#pragma once
// Plays clips for its object. An effects source plays overlapping one-shots and its own current
// clip on the device's channels; a music source drives the device's single music stream (the
// last music source to Play owns it).
//
// One clip stacked on itself mostly adds level: at most kMaxStacked voices of one clip sound at
// once and the oldest gives way, so ten zombies dying together are a few splats, not a roar that
// drowns the rest of the mix.
//
// A muted source still plays, silently: its sounds start at volume 0 and isPlaying() answers as
// if it were heard. Mute and volume apply at once, also to the one-shots still sounding.
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/Component.h"

namespace lb {

class AudioClip;

class AudioSource : public Component {
public:
    enum class Kind { Effects, Music };

    explicit AudioSource(Kind kind = Kind::Effects);
    ~AudioSource() override;
    Kind kind() const { return kind_; }

    AudioClip* clip = nullptr;  // what Play() starts; one-shots leave it alone
    bool loop = false;          // read by Play()

    static constexpr int kMaxStacked = 3;

    // ---- playing (ignored while the object is inactive or the source disabled) -----------------
    // Plays `c` once over whatever sounds already, at volume × volumeScale. Never changes `clip`.
    void PlayOneShot(const AudioClip* c, float volumeScale = 1);
    // Starts `clip` from its beginning (restarts it if it plays).
    void Play();
    // Stops the current clip and every one-shot of this source.
    void Stop();
    // The current clip is sounding, or would be if the source were not muted. One-shots do not
    // count. Focus loss holds the sound but it still counts as playing.
    bool isPlaying() const;

    // ---- level --------------------------------------------------------------------------------
    bool mute() const { return mute_; }
    void SetMute(bool value);
    float volume() const { return volume_; }
    void SetVolume(float value);  // clamped to 0..1

protected:
    // Stops everything, as a silenced object should.
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        VoiceId voice = kNoVoice;
        float scale = 1;
        const AudioClip* clip = nullptr;
    };
    // The current device; forgets voices that belong to a device no longer installed.
    AudioDevice& Device();
    float Level(float scale) const { return mute_ ? 0.f : volume_ * scale; }
    void ApplyLevel();
    void PruneOneShots(AudioDevice& device);

    const Kind kind_;
    bool mute_ = false;
    float volume_ = 1;
    VoiceId voice_ = kNoVoice;        // the current clip on an effects source
    std::vector<OneShot> oneShots_;   // still sounding; bounded by the channel count
    AudioDevice* voicesOn_ = nullptr;  // device the voices belong to; compared only

    static inline AudioSource* musicOwner_ = nullptr;  // the source whose clip the stream plays
};

}  // namespace lb
