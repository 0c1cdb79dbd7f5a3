#pragma once
// A sound asset: an effect ("Sounds/<name>") or a music track ("Music/<name>").
// Clips are loaded through Resources::Load<AudioClip>; a missing or unreadable file answers nullptr.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/AudioDevice.h"
#include "platform/SceneAssets.h"

namespace lb {

// An effect's decoded samples are a scene's resident (see SceneAssets): decoded when a scene
// first plays it, kept while scenes that play it last, and loaded with the scene on its next
// visits. A music track stays streamed from its file.
class AudioClip : public Resident {
public:
    enum class Kind { Effect, Music };

    // `duration` in seconds; 0 when unknown (such a clip plays until stopped in the silent devices).
    AudioClip(std::string name, Kind kind, std::filesystem::path file = {}, float duration = 0);

    // The file name without folder and extension, e.g. "ui_click_next".
    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    const std::filesystem::path& file() const { return file_; }
    float duration() const { return duration_; }

    // Decoded data for `device`, which is about to play it: decoded now if it is not in for that
    // device. nullptr when the device cannot decode the file.
    AudioClipData* DataFor(AudioDevice& device) const;

    // Reads the file's header (the samples are decoded when a scene plays the clip). nullptr (and
    // one log line) when the file is missing or not a WAV/Ogg Vorbis file.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file, Kind kind);

    // ---- Resident ------------------------------------------------------------------------------
    bool loaded() const override { return decodedBy_ != nullptr; }  // tried: data_ may be none
    size_t bytes() const override { return data_ ? data_->bytes() : 0; }
    std::string label() const override { return name_; }
    const char* category() const override { return "sound"; }

    // Installs the Resources loader: "Sounds/<name>" → <assetRoot>/sounds/<name>.ogg or .wav;
    // "Music/<name>" → <assetRoot>/music/<name>.ogg or .wav (then sounds/ as a second place).
    static void InstallLoader();

protected:
    void Load() override;
    void Release() override;
    bool releasable() const override;  // not while it may still be playing
    bool remembersScenes() const override { return true; }

private:
    std::string name_;
    Kind kind_;
    std::filesystem::path file_;
    float duration_;
    mutable std::shared_ptr<AudioClipData> data_;
    mutable const AudioDevice* decodedBy_ = nullptr;  // compared only, never dereferenced
    mutable AudioDevice* asking_ = nullptr;           // the device of a DataFor under way
    mutable double lastPlayed_ = -1e9;                // unscaled seconds
};

}  // namespace lb
