/*
 * Plays effects and music through SDL_mixer, or hands each call to a silent device when the mixer
 * could not be opened. The constructor settles that choice once in open_, which the playback calls
 * test first. Voices are summed at a quarter of their level, and PostMix then runs the sum through
 * the limiter on the audio thread before it reaches the device. Decoded clips share a flag with
 * the device, so they can outlive it. Effects are addressed by ids that go stale when their
 * channel is reused, and two separate pause flags decide whether music may sound.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <string>

#include "platform/AudioClip.h"
#include "platform/Log.h"

namespace lb {

namespace {

constexpr int kRate = 44100;
constexpr int kChunkSamples = 1024;

// A level 0..1 as SDL_mixer's 0..128, with the mix's room taken off.
int MixVolume(float v) {
    // Levels outside 0..1 are clamped. With kMixRoom at 4, full level gives 1 / 4 * 128 = 32 and
    // 0.5 gives 16; levels below 1/64 round to 0 and are silent.
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<int>(std::lround(v / SdlAudioDevice::kMixRoom * MIX_MAX_VOLUME));
}

constexpr float kReleaseSeconds = 0.3f;

// Owns one decoded clip. Decode fills either chunk or music and leaves the other null, which is
// how the play methods tell an effect from a track.
class SdlClipData : public AudioClipData {
public:
    SdlClipData(Mix_Chunk* c, Mix_Music* m, std::shared_ptr<bool> alive) : chunk(c), music(m), alive_(std::move(alive)) {}
    ~SdlClipData() override {
        // After the mixer closed (shutdown order) the data is left to the process exit.
        if (!*alive_) return;
        if (chunk) Mix_FreeChunk(chunk);
        if (music) Mix_FreeMusic(music);
    }
    // Music is streamed, so it counts as 0 here.
    size_t bytes() const override { return chunk ? chunk->alen : 0; }
    Mix_Chunk* const chunk;
    Mix_Music* const music;

private:
    std::shared_ptr<bool> alive_;
};

}  // namespace

// This limiter is built for the requested rate and is replaced below once the real one is known.
// Each early return leaves open_ false, which routes later calls to silent_.
SdlAudioDevice::SdlAudioDevice() : limiter_(kMixRoom, MixLimiter::kMinusOneDb, kReleaseSeconds, kRate) {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Debug(std::string("audio: no sound device (") + SDL_GetError() + "), playing silently");
            return;
        }
        // Set only when the subsystem was started here, so that audio someone else started is left
        // running on shutdown.
        subsystem_ = true;
    }
    Mix_Init(MIX_INIT_OGG);
    // Float samples for the sum; SDL converts for the device if it wants another format.
    if (Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 2, kChunkSamples, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        Log::Debug(std::string("audio: could not open the mixer (") + Mix_GetError() + "), playing silently");
        Mix_Quit();
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        return;
    }
    Mix_AllocateChannels(kChannels);
    int rate = kRate, channels = 2;
    Uint16 format = AUDIO_F32SYS;
    // The flags above let the device choose its own rate and channel count, so the real values are
    // read back. The limiter needs the true rate for its release time, and PostMix needs the
    // channel count to split the buffer into frames.
    Mix_QuerySpec(&rate, &format, &channels);
    floatMix_ = format == AUDIO_F32SYS;
    mixChannels_ = channels;
    limiter_ = MixLimiter(kMixRoom, MixLimiter::kMinusOneDb, kReleaseSeconds, rate);
    Log::Debug(std::string("audio: mixing ") + (floatMix_ ? "f32 " : "s16 ") + std::to_string(rate) + " Hz " +
               std::to_string(channels) + " ch");
    // From here on the audio thread may call PostMix, so the limiter, floatMix_ and mixChannels_
    // must be final before this line.
    Mix_SetPostMix(&SdlAudioDevice::PostMix, this);
    Mix_VolumeMusic(MixVolume(1));
    open_ = true;
    *alive_ = true;
}

void SdlAudioDevice::PostMix(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    const int channels = device->mixChannels_;
    if (device->floatMix_) {
        // For example, 8192 bytes of stereo float are 8192 / 4 / 2 = 1024 frames.
        const size_t frames = static_cast<size_t>(bytes) / sizeof(float) / static_cast<size_t>(channels);
        device->limiter_.Process(reinterpret_cast<float*>(stream), frames, channels);
        return;
    }
    // 16-bit sums: a frame at a time through float, so no buffer is needed.
    auto* s16 = reinterpret_cast<int16_t*>(stream);
    const size_t frames = static_cast<size_t>(bytes) / sizeof(int16_t) / static_cast<size_t>(channels);
    float frame[8];
    // Channels past the eighth do not fit in frame and keep their samples unchanged.
    const int width = channels < 8 ? channels : 8;
    for (size_t f = 0; f < frames; ++f) {
        int16_t* at = s16 + f * static_cast<size_t>(channels);
        for (int c = 0; c < width; ++c) frame[c] = static_cast<float>(at[c]) / 32768.0f;
        device->limiter_.Process(frame, 1, width);
        // Scaling by 32767 rather than 32768 keeps a full +1.0 within int16_t.
        for (int c = 0; c < width; ++c) at[c] = static_cast<int16_t>(std::lround(frame[c] * 32767.0f));
    }
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) return;
    // The callback goes first, so the audio thread no longer reaches into this object. The clip
    // flag is cleared before the mixer closes, so clips released later do not call into it.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    *alive_ = false;
    Mix_CloseAudio();
    Mix_Quit();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClipData> SdlAudioDevice::Decode(const AudioClip& clip) {
    // Clip data made here belongs to the silent device and never meets the casts to SdlClipData
    // below, since open_ does not change after construction.
    if (!open_) return silent_.Decode(clip);
    const std::string file = clip.file().string();
    if (file.empty()) return nullptr;
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    if (clip.kind() == AudioClip::Kind::Music)
        music = Mix_LoadMUS(file.c_str());
    else
        chunk = Mix_LoadWAV(file.c_str());
    if (!chunk && !music) {
        Log::Debug("audio: " + file + ": " + Mix_GetError());
        return nullptr;
    }
    return std::make_shared<SdlClipData>(chunk, music, alive_);
}

// ---- effects --------------------------------------------------------------------------------

VoiceId SdlAudioDevice::PlayEffect(const AudioClip& clip, float volume, bool loop) {
    if (!open_) return silent_.PlayEffect(clip, volume, loop);
    auto* data = static_cast<SdlClipData*>(clip.DataFor(*this));
    if (!data || !data->chunk) return kNoVoice;
    int channel = -1;
    // The lowest idle channel is taken. A paused channel still counts as playing, so sounds held
    // by PauseAll are not overwritten.
    for (int i = 0; i < kChannels && channel < 0; ++i)
        if (!Mix_Playing(i)) channel = i;
    if (channel < 0) {
        // All busy: the oldest sound gives way.
        channel = Mix_GroupOldest(-1);
        if (channel < 0) return kNoVoice;
        Mix_HaltChannel(channel);
    }
    // Level first, so that the sound never starts loud.
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, data->chunk, loop ? -1 : 0) < 0) return kNoVoice;
    // A sound started during PauseAll is held at once and is first heard after ResumeAll.
    if (allPaused_) Mix_Pause(channel);
    serials_[static_cast<size_t>(channel)] = nextSerial_++;
    // The id holds the serial above the low 8 bits and the channel in them: serial 3 on channel 5
    // gives 3 * 256 + 5 = 773. The channel's next sound gets a new serial, so the old id stops
    // matching.
    return (static_cast<VoiceId>(serials_[static_cast<size_t>(channel)]) << 8) | static_cast<VoiceId>(channel);
}

int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    const auto channel = static_cast<int>(voice & 0xff);
    if (voice == kNoVoice || channel >= kChannels) return -1;
    if (serials_[static_cast<size_t>(channel)] != static_cast<uint32_t>(voice >> 8)) return -1;
    // The serial stays after a sound ends, so a matching id must also still be playing.
    return Mix_Playing(channel) ? channel : -1;
}

void SdlAudioDevice::StopEffect(VoiceId voice) {
    if (!open_) return silent_.StopEffect(voice);
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

bool SdlAudioDevice::IsEffectPlaying(VoiceId voice) const {
    if (!open_) return silent_.IsEffectPlaying(voice);
    return ChannelOf(voice) >= 0;
}

void SdlAudioDevice::SetEffectVolume(VoiceId voice, float volume) {
    if (!open_) return silent_.SetEffectVolume(voice, volume);
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

// ---- music ----------------------------------------------------------------------------------

void SdlAudioDevice::PlayMusic(const AudioClip& clip, float volume, bool loop) {
    if (!open_) return silent_.PlayMusic(clip, volume, loop);
    auto* data = static_cast<SdlClipData*>(clip.DataFor(*this));
    if (!data || !data->music) {
        // A clip without usable music still ends the current track.
        Mix_HaltMusic();
        return;
    }
    Mix_VolumeMusic(MixVolume(volume));
    // 1 = once: older and newer SDL_mixer read the count differently, both play 1 once.
    if (Mix_PlayMusic(data->music, loop ? -1 : 1) != 0) {
        Log::Debug(std::string("audio: music did not start: ") + Mix_GetError());
        return;
    }
    // A new track drops the pause set on the previous one; only PauseAll can still hold it.
    musicPaused_ = false;
    if (allPaused_) Mix_PauseMusic();
}

void SdlAudioDevice::StopMusic() {
    if (!open_) return silent_.StopMusic();
    Mix_HaltMusic();
    musicPaused_ = false;
}

void SdlAudioDevice::PauseMusic() {
    if (!open_) return silent_.PauseMusic();
    // Without a track there is nothing to pause, and setting the flag would leave a pause with no
    // music behind it.
    if (!Mix_PlayingMusic()) return;
    musicPaused_ = true;
    Mix_PauseMusic();
}

void SdlAudioDevice::ResumeMusic() {
    if (!open_) return silent_.ResumeMusic();
    if (!musicPaused_) return;
    musicPaused_ = false;
    // During PauseAll only the flag is cleared, and ResumeAll then starts the music.
    if (!allPaused_) Mix_ResumeMusic();
}

void SdlAudioDevice::SetMusicVolume(float volume) {
    if (!open_) return silent_.SetMusicVolume(volume);
    Mix_VolumeMusic(MixVolume(volume));
}

bool SdlAudioDevice::IsMusicPlaying() const {
    if (!open_) return silent_.IsMusicPlaying();
    // A paused track still counts as playing.
    return Mix_PlayingMusic() != 0;
}

// ---- focus ----------------------------------------------------------------------------------

void SdlAudioDevice::PauseAll() {
    if (!open_) return silent_.PauseAll();
    if (allPaused_) return;
    allPaused_ = true;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void SdlAudioDevice::ResumeAll() {
    if (!open_) return silent_.ResumeAll();
    if (!allPaused_) return;
    allPaused_ = false;
    Mix_Resume(-1);
    // Music paused by PauseMusic stays paused: after PauseMusic, PauseAll, ResumeAll only the
    // effects are heard again.
    if (!musicPaused_) Mix_ResumeMusic();
}

bool SdlAudioDevice::allPaused() const { return open_ ? allPaused_ : silent_.allPaused(); }

}  // namespace lb
