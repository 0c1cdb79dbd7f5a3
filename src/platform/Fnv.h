#pragma once
// FNV-1a, 64 bits: a quick hash of bytes for cache keys and frame fingerprints (not for anything
// an adversary chooses).
#include <cstddef>
#include <cstdint>

namespace lb {

constexpr uint64_t kFnvBasis = 14695981039346656037ull;  // the hash of nothing
constexpr uint64_t kFnvPrime = 1099511628211ull;

// `h` with one whole word added: fewer steps than byte by byte, for hashes run every frame.
inline uint64_t FnvWord(uint64_t h, uint64_t word) { return (h ^ word) * kFnvPrime; }

// `h` (kFnvBasis to start) with the `n` bytes at `data` added.
inline uint64_t Fnv(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= kFnvPrime;
    }
    return h;
}

}  // namespace lb
