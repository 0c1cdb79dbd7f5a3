/*
 * Writes the RIFF header and the samples in one pass, with every size computed up front from the
 * sample count, so nothing is patched afterwards.
 */
#include "WavWriter.h"

#include <bit>
#include <cstdint>
#include <fstream>

namespace lb::snd {
namespace {

// Shifting out the low byte first gives the little-endian order WAV needs, whatever the host's
// byte order.
void put32(std::ofstream& f, std::uint32_t v) {
    const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    f.write(b, 4);
}

void put16(std::ofstream& f, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    f.write(b, 2);
}

}  // namespace

bool WavWriter::write(const Signal& s, const std::string& path) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    const auto bytes = static_cast<std::uint32_t>(s.size() * 4);
    f.write("RIFF", 4);
    // The 50 counts what follows this field besides samples: 4 for WAVE, 26 for fmt, 12 for fact
    // and 8 for the data header.
    put32(f, 50 + bytes);
    f.write("WAVEfmt ", 8);
    put32(f, 18);
    put16(f, 3);  // IEEE float
    put16(f, 1);
    put32(f, Signal::kRate);
    put32(f, Signal::kRate * 4);
    put16(f, 4);
    put16(f, 32);
    put16(f, 0);  // no extension: plain float
    f.write("fact", 4);
    put32(f, 4);
    put32(f, static_cast<std::uint32_t>(s.size()));
    f.write("data", 4);
    put32(f, bytes);
    for (float v : s.samples()) {
        put32(f, std::bit_cast<std::uint32_t>(v));
    }
    // Stream errors stick, so a failure in an earlier write still shows here.
    return static_cast<bool>(f);
}

}  // namespace lb::snd
