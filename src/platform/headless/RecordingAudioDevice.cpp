/*
 * Logs audio requests into entries and then hands them to NullAudioDevice, whose inherited voice
 * and pause state decides what counts as a change. The entry goes in before the base call, since
 * that call may alter the very state the check reads. Music requests are logged unconditionally,
 * while effect stops, effect volumes and the pause or resume of everything are logged only when
 * they apply.
 */
#include "platform/headless/RecordingAudioDevice.h"

#include "platform/AudioClip.h"
#include "platform/Time.h"

namespace lb {

void RecordingAudioDevice::Add(Entry::Kind kind, std::string clip, float volume, bool loop) {
    entries.push_back({kind, std::move(clip), volume, loop, Time::frameCount()});
}

// Returns copies, so the result outlives a later Clear().
std::vector<RecordingAudioDevice::Entry> RecordingAudioDevice::Of(Entry::Kind kind) const {
    std::vector<Entry> out;
    for (const Entry& e : entries)
        if (e.kind == kind) out.push_back(e);
    return out;
}

std::vector<std::string> RecordingAudioDevice::EffectNames() const {
    std::vector<std::string> out;
    for (const Entry& e : entries)
        if (e.kind == Entry::Kind::Effect) out.push_back(e.clip);
    return out;
}

VoiceId RecordingAudioDevice::PlayEffect(const AudioClip& clip, float volume, bool loop) {
    Add(Entry::Kind::Effect, clip.name(), volume, loop);
    return NullAudioDevice::PlayEffect(clip, volume, loop);
}

void RecordingAudioDevice::StopEffect(VoiceId voice) {
    // A voice that is no longer playing adds no entry, so a repeated stop does not show up as a
    // second one.
    if (IsEffectPlaying(voice)) Add(Entry::Kind::EffectStop);
    NullAudioDevice::StopEffect(voice);
}

void RecordingAudioDevice::SetEffectVolume(VoiceId voice, float volume) {
    if (IsEffectPlaying(voice)) Add(Entry::Kind::EffectVolume, {}, volume);
    NullAudioDevice::SetEffectVolume(voice, volume);
}

void RecordingAudioDevice::PlayMusic(const AudioClip& clip, float volume, bool loop) {
    musicClip_ = clip.name();
    Add(Entry::Kind::MusicStart, clip.name(), volume, loop);
    NullAudioDevice::PlayMusic(clip, volume, loop);
}

void RecordingAudioDevice::StopMusic() {
    // musicClip_ survives a stop, so a later pause, resume or volume entry still names the last
    // clip started.
    Add(Entry::Kind::MusicStop, musicClip_);
    NullAudioDevice::StopMusic();
}

void RecordingAudioDevice::PauseMusic() {
    Add(Entry::Kind::MusicPause, musicClip_);
    NullAudioDevice::PauseMusic();
}

void RecordingAudioDevice::ResumeMusic() {
    Add(Entry::Kind::MusicResume, musicClip_);
    NullAudioDevice::ResumeMusic();
}

void RecordingAudioDevice::SetMusicVolume(float volume) {
    Add(Entry::Kind::MusicVolume, musicClip_, volume);
    NullAudioDevice::SetMusicVolume(volume);
}

void RecordingAudioDevice::PauseAll() {
    // Two PauseAll calls in a row leave one entry, because the second finds everything paused.
    if (!allPaused()) Add(Entry::Kind::PauseAll);
    NullAudioDevice::PauseAll();
}

void RecordingAudioDevice::ResumeAll() {
    if (allPaused()) Add(Entry::Kind::ResumeAll);
    NullAudioDevice::ResumeAll();
}

}  // namespace lb
