/*
 * Builds a whole PNG in memory: the signature, then IHDR, IDAT and IEND, each framed by Chunk with
 * its length and CRC. Encode first lays the scanlines out in one buffer, then wraps them in a zlib
 * stream without compressing them, so the result is slightly larger than the pixels.
 */
#include "platform/Png.h"

#include <algorithm>
#include <array>

namespace lb {

namespace {

const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// Big-endian, as PNG fields and the Adler-32 trailer need. The block lengths in Encode are
// little-endian and so do not go through here.
void Put32(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v >> 24));
    out.push_back(static_cast<char>(v >> 16));
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v));
}

void Chunk(std::string& out, const char type[4], const std::string& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    // Taken after the length is written: the CRC covers the type and the data, not the length.
    const size_t start = out.size();
    out.append(type, 4);
    out += data;
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = start; i < out.size(); ++i) crc = CrcTable()[(crc ^ static_cast<uint8_t>(out[i])) & 0xFF] ^ (crc >> 8);
    Put32(out, crc ^ 0xFFFFFFFFu);
}

}  // namespace

std::string Png::Encode(const uint8_t* rgba, int w, int h) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    Put32(ihdr, static_cast<uint32_t>(w));
    Put32(ihdr, static_cast<uint32_t>(h));
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    Chunk(out, "IHDR", ihdr);

    // Raw scanlines, each led by filter type 0.
    const size_t row = static_cast<size_t>(w) * 4;
    std::string raw;
    raw.reserve((row + 1) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        raw.push_back('\0');
        raw.append(reinterpret_cast<const char*>(rgba) + row * static_cast<size_t>(y), row);
    }
    // zlib stream of stored blocks (at most 65535 bytes each) and the Adler-32 of the data.
    std::string z("\x78\x01", 2);
    size_t pos = 0;
    // The body runs at least once, so even empty data gets a block marked last. A 200 by 100 image
    // has 801 * 100 = 80100 raw bytes and makes blocks of 65535 and 14565.
    do {
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z.push_back(last ? '\x01' : '\x00');
        z.push_back(static_cast<char>(n & 0xFF));
        z.push_back(static_cast<char>(n >> 8));
        z.push_back(static_cast<char>(~n & 0xFF));
        z.push_back(static_cast<char>((~n >> 8) & 0xFF));
        z.append(raw, pos, n);
        pos += n;
    } while (pos < raw.size());
    // The checksum runs over the raw scanlines, not over the block headers in z. Both sums stay
    // below 65521, so each fits its 16-bit half.
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", "");
    return out;
}

}  // namespace lb
