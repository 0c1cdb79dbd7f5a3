#include "platform/AudioClip.h"

#include "platform/AudioFileInfo.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace lb {

AudioClipData* AudioClip::DataFor(AudioDevice& device) const {
    if (decodedBy_ != &device) {
        data_ = device.Decode(*this);
        decodedBy_ = &device;
    }
    return data_.get();
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file, Kind kind) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    const AudioFileInfo info = AudioFileInfo::Read(file);
    if (!info.valid) {
        Log::Debug("audio: not a WAV or Ogg Vorbis file: " + file.string());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(file.stem().string(), kind, file, info.duration);
    // Decode now, so the first play of a sound in battle does not stall on the disk.
    if (!clip->DataFor(CurrentAudioDevice())) {
        Log::Debug("audio: could not decode " + file.string());
        return nullptr;
    }
    return clip;
}

namespace {

std::shared_ptr<AudioClip> FindIn(const char* folder, const std::string& name, AudioClip::Kind kind) {
    for (const char* ext : {".ogg", ".wav"}) {
        auto file = Resources::AssetPath(std::string(folder) + "/" + name + ext);
        std::error_code ec;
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
