#pragma once
// Reads what the engine needs from a sound file's header without decoding it: whether it is a
// WAV (PCM) or Ogg Vorbis file, and its length. The silent devices use the length to tell when a
// sound ends.
#include <filesystem>

namespace lb {

struct AudioFileInfo {
    bool valid = false;
    int sampleRate = 0;
    int channels = 0;
    float duration = 0;  // seconds

    static AudioFileInfo Read(const std::filesystem::path& file);
};

}  // namespace lb
