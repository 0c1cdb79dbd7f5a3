/*
 * Turns a component's play, stop and level calls into calls on the current audio device. An
 * effects source keeps the id of its current clip in voice_ and those of overlapping sounds in
 * oneShots_. Music sources share one stream through the static musicOwner_, and only the owner
 * stops it or sets its level. Methods that change sound get the device from Device(), so ids from
 * a replaced device are dropped before use.
 */
#include "platform/AudioSource.h"

#include "platform/AudioClip.h"
#include "platform/Math.h"
#include "platform/PlatformSystems.h"

namespace lb {

AudioSource::AudioSource(Kind kind) : kind_(kind) {
    oneShots_.reserve(AudioDevice::kChannels);
    PlatformSystems::Install();
}

AudioSource::~AudioSource() {
    // The pointer is shared by all sources and must not outlive the one it names.
    if (musicOwner_ == this) musicOwner_ = nullptr;
}

AudioDevice& AudioSource::Device() {
    AudioDevice& d = CurrentAudioDevice();
    if (&d != voicesOn_) {
        voice_ = kNoVoice;
        oneShots_.clear();
        voicesOn_ = &d;
    }
    return d;
}

void AudioSource::PruneOneShots(AudioDevice& device) {
    std::erase_if(oneShots_, [&](const OneShot& s) { return !device.IsEffectPlaying(s.voice); });
}

// ---- playing --------------------------------------------------------------------------------

void AudioSource::PlayOneShot(const AudioClip* c, float volumeScale) {
    if (!c || !isActiveAndEnabled()) return;
    AudioDevice& d = Device();
    // Sounds that have ended must go first, or they would count towards the stacking limit.
    PruneOneShots(d);
    int stacked = 0;
    auto oldest = oneShots_.end();
    // Entries are appended as they start, so the first match is the oldest. With three voices of c
    // sounding, a fourth call stops that one.
    for (auto it = oneShots_.begin(); it != oneShots_.end(); ++it)
        if (it->clip == c && stacked++ == 0) oldest = it;
    if (stacked >= kMaxStacked) {
        d.StopEffect(oldest->voice);
        oneShots_.erase(oldest);
    }
    const float scale = volumeScale < 0 ? 0 : volumeScale;
    const VoiceId v = d.PlayEffect(*c, Clamp01(Level(scale)), false);
    if (v == kNoVoice) return;
    // The device has no more channels than this, so the oldest entry has been cut off already.
    if (oneShots_.size() >= static_cast<size_t>(AudioDevice::kChannels)) oneShots_.erase(oneShots_.begin());
    // Keeps the scale before volume, mute and clamping, so ApplyLevel can work the level out
    // afresh: scale 2 at volume 0.8 plays at 1, and at volume 0.3 drops to 0.6.
    oneShots_.push_back({v, scale, c});
}

void AudioSource::Play() {
    if (!clip || !isActiveAndEnabled()) return;
    AudioDevice& d = Device();
    if (kind_ == Kind::Music) {
        d.PlayMusic(*clip, Level(1), loop);
        // Takes the stream over from any other source, whose isPlaying() answers false from here
        // on.
        musicOwner_ = this;
        return;
    }
    // Once voice_ is overwritten the old sound could no longer be stopped from here.
    if (voice_ != kNoVoice) d.StopEffect(voice_);
    voice_ = d.PlayEffect(*clip, Level(1), loop);
}

void AudioSource::Stop() {
    AudioDevice& d = Device();
    if (kind_ == Kind::Music && musicOwner_ == this) {
        d.StopMusic();
        musicOwner_ = nullptr;
    }
    if (voice_ != kNoVoice) d.StopEffect(voice_);
    voice_ = kNoVoice;
    for (const OneShot& s : oneShots_) d.StopEffect(s.voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    AudioDevice& d = CurrentAudioDevice();
    if (kind_ == Kind::Music) return musicOwner_ == this && d.IsMusicPlaying();
    // Voice ids mean something only to the device that gave them, so another device answers false.
    return &d == voicesOn_ && voice_ != kNoVoice && d.IsEffectPlaying(voice_);
}

// ---- level ----------------------------------------------------------------------------------

void AudioSource::SetMute(bool value) {
    if (mute_ == value) return;
    mute_ = value;
    ApplyLevel();
}

void AudioSource::SetVolume(float value) {
    const float v = Clamp01(value);
    // Compared after clamping, so setting 1.5 at full volume changes nothing.
    if (v == volume_) return;
    volume_ = v;
    ApplyLevel();
}

void AudioSource::ApplyLevel() {
    AudioDevice& d = Device();
    if (kind_ == Kind::Music && musicOwner_ == this) d.SetMusicVolume(Level(1));
    if (voice_ != kNoVoice) d.SetEffectVolume(voice_, Level(1));
    for (const OneShot& s : oneShots_) d.SetEffectVolume(s.voice, Clamp01(Level(s.scale)));
}

// ---- callbacks ------------------------------------------------------------------------------

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    if (musicOwner_ == this) musicOwner_ = nullptr;
}

}  // namespace lb
