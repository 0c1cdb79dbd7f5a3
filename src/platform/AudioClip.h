#pragma once
// A sound asset: an effect ("Sounds/<name>") or a music track ("Music/<name>").
// Clips are loaded through Resources::Load<AudioClip>; a missing or unreadable file answers nullptr.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/AudioDevice.h"

namespace lb {

class AudioClip {
public:
    enum class Kind { Effect, Music };

    // `duration` in seconds; 0 when unknown (such a clip plays until stopped in the silent devices).
    AudioClip(std::string name, Kind kind, std::filesystem::path file = {}, float duration = 0)
        : name_(std::move(name)), kind_(kind), file_(std::move(file)), duration_(duration) {}

    // The file name without folder and extension, e.g. "ui_click_next".
    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    const std::filesystem::path& file() const { return file_; }
    float duration() const { return duration_; }

    // Decoded data for `device`; decoded on first use by that device and kept until another device
    // asks. nullptr when the device cannot decode the file.
    AudioClipData* DataFor(AudioDevice& device) const;

    // Reads the file's header and decodes it with the current device. nullptr (and one log line)
    // when the file is missing, not a WAV/Ogg Vorbis file, or not decodable.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file, Kind kind);

    // Installs the Resources loader: "Sounds/<name>" → <assetRoot>/sounds/<name>.ogg or .wav;
    // "Music/<name>" → <assetRoot>/music/<name>.ogg or .wav (then sounds/ as a second place).
    static void InstallLoader();

private:
    std::string name_;
    Kind kind_;
    std::filesystem::path file_;
    float duration_;
    mutable std::shared_ptr<AudioClipData> data_;
    mutable const AudioDevice* decodedBy_ = nullptr;  // compared only, never dereferenced
};

}  // namespace lb
