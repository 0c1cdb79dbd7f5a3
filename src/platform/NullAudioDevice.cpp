/*
 * Simulates playback by bookkeeping alone: starting a voice records the clock, and whether it
 * still plays is worked out from elapsed time when asked, so nothing needs a regular update.
 * Effects share a fixed set of channels and are reached through ids, while music has one voice of
 * its own. Music can be held by its own pause or by the pause of everything, and its clock runs
 * again once neither applies.
 */
#include "platform/NullAudioDevice.h"

#include "platform/AudioClip.h"
#include "platform/Math.h"
#include "platform/Time.h"

namespace lb {

namespace {
double Now() { return Time::unscaledTime(); }
}  // namespace

std::shared_ptr<AudioClipData> NullAudioDevice::Decode(const AudioClip&) {
    // One empty object shared by all clips, so callers get a non-null result though nothing is
    // decoded.
    static const auto kNothing = std::make_shared<AudioClipData>();
    return kNothing;
}

// Resets everything but the serial, so a reused channel inherits no pause time. The caller applies
// a new hold if one is due.
void NullAudioDevice::Start(Voice& v, const AudioClip& clip, float volume, bool loop) {
    v.active = true;
    v.loop = loop;
    v.duration = clip.duration();
    v.volume = Clamp01(volume);
    v.start = Now();
    v.heldSince = -1;
    v.heldTotal = 0;
}

// ---- effects --------------------------------------------------------------------------------

VoiceId NullAudioDevice::PlayEffect(const AudioClip& clip, float volume, bool loop) {
    const double now = Now();
    int channel = -1;
    for (int i = 0; i < kChannels && channel < 0; ++i)
        if (!channels_[i].Playing(now)) channel = i;
    if (channel < 0) {
        // All busy: the oldest sound gives way.
        channel = 0;
        // Serials grow with each start, so the smallest belongs to the earliest sound, looping or
        // not. Paused sounds count as busy too.
        for (int i = 1; i < kChannels; ++i)
            if (channels_[i].serial < channels_[channel].serial) channel = i;
    }
    Voice& v = channels_[channel];
    Start(v, clip, volume, loop);
    v.serial = nextSerial_++;
    // Started during a pause, the sound is held at zero elapsed time and plays in full after
    // ResumeAll.
    if (allPaused_) v.Hold(now);
    // The channel takes the low 8 bits: serial 5 on channel 3 gives 5 * 256 + 3 = 1283.
    return (static_cast<VoiceId>(v.serial) << 8) | static_cast<VoiceId>(channel);
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) const {
    const auto channel = static_cast<size_t>(voice & 0xff);
    if (voice == kNoVoice || channel >= channels_.size()) return nullptr;
    const Voice& v = channels_[channel];
    // The serial must match, so an old id can't reach the sound that took over its channel. A
    // sound that merely ran out is still found; callers check Playing for that.
    return (v.active && v.serial == static_cast<uint32_t>(voice >> 8)) ? &v : nullptr;
}

void NullAudioDevice::StopEffect(VoiceId voice) {
    if (Voice* v = Find(voice)) v->active = false;
}

bool NullAudioDevice::IsEffectPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->Playing(Now());
}

void NullAudioDevice::SetEffectVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = Clamp01(volume);
}

float NullAudioDevice::EffectVolume(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->Playing(Now()) ? v->volume : -1.f;
}

int NullAudioDevice::playingEffects() const {
    const double now = Now();
    int n = 0;
    for (const Voice& v : channels_) n += v.Playing(now) ? 1 : 0;
    return n;
}

// ---- music ----------------------------------------------------------------------------------

void NullAudioDevice::PlayMusic(const AudioClip& clip, float volume, bool loop) {
    Start(music_, clip, volume, loop);
    musicPaused_ = false;
    if (allPaused_) music_.Hold(Now());
}

void NullAudioDevice::StopMusic() {
    music_.active = false;
    musicPaused_ = false;
}

void NullAudioDevice::PauseMusic() {
    if (!music_.active) return;
    // Recorded even while everything is paused, so that ResumeAll leaves the music held.
    musicPaused_ = true;
    music_.Hold(Now());
}

void NullAudioDevice::ResumeMusic() {
    if (!musicPaused_) return;
    musicPaused_ = false;
    if (!allPaused_) music_.Release(Now());
}

void NullAudioDevice::SetMusicVolume(float volume) { music_.volume = Clamp01(volume); }

bool NullAudioDevice::IsMusicPlaying() const { return music_.Playing(Now()); }

// ---- focus ----------------------------------------------------------------------------------

void NullAudioDevice::PauseAll() {
    if (allPaused_) return;
    allPaused_ = true;
    const double now = Now();
    for (Voice& v : channels_) v.Hold(now);
    music_.Hold(now);
}

void NullAudioDevice::ResumeAll() {
    if (!allPaused_) return;
    allPaused_ = false;
    const double now = Now();
    // The pause is added to heldTotal: started at 10 and held from 12 to 15, a voice has played 16
    // - 10 - 3 = 3 seconds at time 16.
    for (Voice& v : channels_) v.Release(now);
    if (!musicPaused_) music_.Release(now);
}

}  // namespace lb
