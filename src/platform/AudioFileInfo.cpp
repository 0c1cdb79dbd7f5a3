/*
 * Works out a sound file's format and length from a few small reads, without decoding samples.
 * Read looks at the first bytes, not the file extension, and hands over to the WAV or the Ogg
 * Vorbis reader. Both go through ReadAt and set valid only once the duration is known, so a result
 * may carry channels and a rate and still be invalid.
 */
#include "platform/AudioFileInfo.h"

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace lb {

namespace {

// Little-endian. The top byte is widened to unsigned first, because shifting it as an int could
// run into the sign bit.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
int64_t I64(const unsigned char* p) {
    uint64_t v = 0;
    // Starts at the highest byte, p[7], and pushes it up as the lower ones follow.
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return static_cast<int64_t>(v);
}

bool ReadAt(std::ifstream& in, std::streamoff at, unsigned char* out, size_t n) {
    // An earlier short read leaves the stream in a failed state, in which seeking and reading
    // would fail too.
    in.clear();
    in.seekg(at);
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
    return static_cast<size_t>(in.gcount()) == n;
}

AudioFileInfo ReadWav(std::ifstream& in, std::streamoff size) {
    AudioFileInfo info;
    unsigned char h[8];
    uint32_t byteRate = 0;
    bool haveFormat = false;
    // Walk the chunks after "RIFF" <size> "WAVE".
    for (std::streamoff at = 12; at + 8 <= size;) {
        if (!ReadAt(in, at, h, 8)) break;
        const uint32_t len = U32(h + 4);
        if (std::memcmp(h, "fmt ", 4) == 0 && len >= 16) {
            unsigned char f[16];
            if (!ReadAt(in, at + 8, f, 16)) break;
            const uint16_t format = U16(f);
            if (format != 1 && format != 3 && format != 0xFFFE) return info;  // compressed WAV
            info.channels = U16(f + 2);
            info.sampleRate = static_cast<int>(U32(f + 4));
            byteRate = U32(f + 8);
            // A zero byte rate must not pass, as the duration is divided by it. A data chunk met
            // before a usable format chunk makes the file invalid.
            haveFormat = info.channels > 0 && info.sampleRate > 0 && byteRate > 0;
        } else if (std::memcmp(h, "data", 4) == 0) {
            if (!haveFormat) return info;
            // A truncated file plays what it has.
            const std::streamoff available = size - (at + 8);
            const double bytes = std::min<double>(len, static_cast<double>(available));
            // 176400 bytes announced but 88200 present, at 88200 bytes per second, gives 1 second.
            info.duration = static_cast<float>(bytes / byteRate);
            info.valid = true;
            return info;
        }
        // Chunks are padded to an even size: a length of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + len + (len & 1);
    }
    return info;
}

AudioFileInfo ReadOggVorbis(std::ifstream& in, std::streamoff size) {
    AudioFileInfo info;
    // First page: 27-byte header, segment table, then the identification packet.
    unsigned char head[27 + 255 + 16];
    const size_t headLen = static_cast<size_t>(std::min<std::streamoff>(size, sizeof head));
    if (!ReadAt(in, 0, head, headLen) || headLen < 28) return info;
    const size_t segments = head[26];
    const size_t packet = 27 + segments;
    if (packet + 16 > headLen) return info;
    const unsigned char* id = head + packet;
    if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0) return info;
    // The packet starts with a type byte, six letters and a four-byte version, so the channel
    // count is at 1 + 6 + 4 = 11 and the rate follows it.
    info.channels = id[11];
    info.sampleRate = static_cast<int>(U32(id + 12));
    if (info.channels <= 0 || info.sampleRate <= 0) return info;

    // Last page with a granule position: the number of samples in the stream.
    const std::streamoff tail = std::min<std::streamoff>(size, 65536);
    std::vector<unsigned char> buf(static_cast<size_t>(tail));
    if (!ReadAt(in, size - tail, buf.data(), buf.size())) return info;
    if (buf.size() < 27) return info;
    // Scans backwards so that the last page is met first. With 100 bytes the first i tested is 73,
    // the last place where a 27-byte header still fits.
    for (size_t i = buf.size() - 27 + 1; i-- > 0;) {
        if (std::memcmp(buf.data() + i, "OggS", 4) != 0 || buf[i + 4] != 0) continue;
        const int64_t granule = I64(buf.data() + i + 6);
        if (granule < 0) continue;  // a page where no packet ends
        // 88200 samples at a rate of 44100 give 2 seconds.
        info.duration = static_cast<float>(static_cast<double>(granule) / info.sampleRate);
        info.valid = true;
        return info;
    }
    return info;
}

}  // namespace

AudioFileInfo AudioFileInfo::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    unsigned char magic[12];
    // A failed size query gives -1 and is turned away here along with files too short for the 12
    // bytes.
    if (size < 12 || !ReadAt(in, 0, magic, 12)) return {};
    if (std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WAVE", 4) == 0) return ReadWav(in, size);
    if (std::memcmp(magic, "OggS", 4) == 0) return ReadOggVorbis(in, size);
    return {};
}

}  // namespace lb
