/*
 * Finds sound files by resource path and keeps a clip's decoded data for one device at a time. The
 * loader turns a path into a file and FromFile reads only its header; the samples come in through
 * DataFor when a device is about to play the clip. DataFor, Load and Release share decodedBy_,
 * which records the device a decode was tried for, even when it gave no data.
 */
#include "platform/AudioClip.h"

#include "platform/AudioFileInfo.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Time.h"

namespace lb {

AudioClip::AudioClip(std::string name, Kind kind, std::filesystem::path file, float duration)
    : name_(std::move(name)), kind_(kind), file_(std::move(file)), duration_(duration) {
    if (kind_ == Kind::Effect) Enroll();
}

AudioClipData* AudioClip::DataFor(AudioDevice& device) const {
    // The bookkeeping of what a scene plays is not part of the clip's value.
    auto* self = const_cast<AudioClip*>(this);
    // Data decoded by one device is not handed to another, so a change of device drops it first.
    if (decodedBy_ && decodedBy_ != &device) self->Release();
    asking_ = &device;  // for the decode, if it happens now
    if (kind_ == Kind::Effect) {
        self->Need();
        lastPlayed_ = Time::unscaledTime();
    } else if (!decodedBy_) {
        // decodedBy_ is set even by a failed decode, so a bad track is not tried again on the same
        // device.
        self->Load();
    }
    asking_ = nullptr;
    return data_.get();
}

void AudioClip::Load() {
    // Outside a DataFor call no device is asking, so the current one decodes.
    AudioDevice& device = asking_ ? *asking_ : CurrentAudioDevice();
    data_ = device.Decode(*this);
    decodedBy_ = &device;
    if (!data_) Log::Debug("audio: could not decode " + file_.string());
}

void AudioClip::Release() {
    data_.reset();
    decodedBy_ = nullptr;
}

// A 2 second clip last asked for at 10 s becomes releasable after 12.5 s.
bool AudioClip::releasable() const {
    // A little past its end, so a sound ringing out over a scene change is not cut.
    return Time::unscaledTime() - lastPlayed_ > static_cast<double>(duration_) + 0.5;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file, Kind kind) {
    std::error_code ec;
    // With the error code, a file system error counts as "no such file" instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    const AudioFileInfo info = AudioFileInfo::Read(file);
    if (!info.valid) {
        Log::Debug("audio: not a WAV or Ogg Vorbis file: " + file.string());
        return nullptr;
    }
    return std::make_shared<AudioClip>(file.stem().string(), kind, file, info.duration);
}

namespace {

std::shared_ptr<AudioClip> FindIn(const char* folder, const std::string& name, AudioClip::Kind kind) {
    for (const char* ext : {".ogg", ".wav"}) {
        auto file = Resources::AssetPath(std::string(folder) + "/" + name + ext);
        std::error_code ec;
        // The first file that exists decides: an .ogg wins over a .wav, even if its header then
        // proves unreadable.
        if (std::filesystem::is_regular_file(file, ec)) return AudioClip::FromFile(file, kind);
    }
    return nullptr;
}

// A name is one plain file name: no folders, no way out of the asset root.
bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

}  // namespace

void AudioClip::InstallLoader() {
    Resources::SetLoader<AudioClip>([](const std::string& path) -> std::shared_ptr<AudioClip> {
        constexpr std::string_view kSounds = "Sounds/", kMusic = "Music/";
        if (path.starts_with(kSounds)) {
            // "Sounds/a/b" leaves "a/b" here, which PlainName refuses.
            const std::string name = path.substr(kSounds.size());
            return PlainName(name) ? FindIn("sounds", name, Kind::Effect) : nullptr;
        }
        if (path.starts_with(kMusic)) {
            const std::string name = path.substr(kMusic.size());
            if (!PlainName(name)) return nullptr;
            if (auto clip = FindIn("music", name, Kind::Music)) return clip;
            return FindIn("sounds", name, Kind::Music);
        }
        return nullptr;
    });
}

}  // namespace lb
