#pragma once
// Finding the next entry of a byte-per-entry flag list that matches, eight bytes at a time: the
// frame's walks over every component look for the few that take part, and most of a crowded
// battle's components (pooled copies asleep, renderers with no Update) do not.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace lb {

// The first index in [from, end) whose byte b has (b & mask) == want; end when there is none.
inline size_t FindFlags(const uint8_t* bytes, size_t from, size_t end, uint8_t mask, uint8_t want) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighs = 0x8080808080808080ull;
    const uint64_t masks = kOnes * mask, wants = kOnes * want;
    size_t i = from;
    for (; i + 8 <= end; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        const uint64_t diff = (word & masks) ^ wants;  // a matching byte is zero here
        if ((diff - kOnes) & ~diff & kHighs) break;   // some byte is zero
    }
    for (; i < end; ++i)
        if ((bytes[i] & mask) == want) return i;
    return end;
}

}  // namespace lb
