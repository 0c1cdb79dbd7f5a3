/*
 * Turns bytes into Base64 text and back, three bytes at a time against four characters of six bits
 * each. Both directions rest on the same alphabet: encoding indexes it directly, decoding goes
 * through a reverse table computed from it at compile time. Neither keeps state between calls.
 */
#include "progress/Base64.h"

#include <array>
#include <cstdint>

namespace lb {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int8_t kPad = -2;
constexpr int8_t kSkip = -3;
constexpr int8_t kBad = -1;

// Every entry starts as kBad, then the alphabet and the special characters overwrite theirs. The
// three markers are negative, so they cannot collide with a sextet value of 0 to 63.
constexpr std::array<int8_t, 256> MakeTable() {
    std::array<int8_t, 256> t{};
    for (auto& v : t) v = kBad;
    for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    t['='] = kPad;
    t[' '] = t['\t'] = t['\r'] = t['\n'] = kSkip;
    return t;
}
constexpr std::array<int8_t, 256> kTable = MakeTable();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole quartets: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 |
                           uint32_t(uint8_t(bytes[i + 2]));
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += kAlphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One leftover byte 0x4D gives sextets 19 and 16, written "TQ==".
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += rest == 2 ? kAlphabet[v >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    uint32_t acc = 0;
    int count = 0;     // sextets in the current quartet
    int padding = 0;   // "=" seen; only more "=" and white space may follow
    for (const char ch : text) {
        const int8_t v = kTable[static_cast<uint8_t>(ch)];
        if (v == kSkip) continue;
        if (v == kBad) return std::nullopt;
        if (v == kPad) {
            // "=" only in the last one or two places of a quartet.
            if (count < 2 || count + padding >= 4) return std::nullopt;
            ++padding;
            continue;
        }
        // Data after "=" is refused, so two padded texts joined together do not decode.
        if (padding > 0) return std::nullopt;
        acc = acc << 6 | uint32_t(v);
        if (++count == 4) {
            out += char(acc >> 16 & 0xFF);
            out += char(acc >> 8 & 0xFF);
            out += char(acc & 0xFF);
            acc = 0;
            count = 0;
        }
    }
    if (padding > 0) {
        if (count + padding != 4) return std::nullopt;
        if (count == 2) {
            if (acc & 0xF) return std::nullopt;  // bits past the last byte must be zero
            // Two sextets hold 12 bits, one byte plus four spare: "TQ" gives 1232, and 1232 >> 4
            // is 0x4D again.
            out += char(acc >> 4 & 0xFF);
        } else {  // count == 3
            if (acc & 0x3) return std::nullopt;
            out += char(acc >> 10 & 0xFF);
            out += char(acc >> 2 & 0xFF);
        }
    } else if (count != 0) {
        return std::nullopt;  // length not a multiple of 4
    }
    return out;
}

}  // namespace lb
