#pragma once
#include <string>

#include "Signal.h"

namespace lb::snd {

// Writes a clip as mono 32-bit float WAV; sox takes it from there (gain, Vorbis).
class WavWriter {
public:
    // Returns false when the file cannot be written.
    static bool write(const Signal& s, const std::string& path);
};

}  // namespace lb::snd
