#pragma once
// FNV-1a, 64 bits: a quick hash of bytes for cache keys and frame fingerprints (not for anything
// an adversary chooses).
#include <cstddef>
#include <cstdint>

namespace lb {

constexpr uint64_t kFnvBasis = 14695981039346656037ull;  // the hash of nothing

// `h` (kFnvBasis to start) with the `n` bytes at `data` added.
inline uint64_t Fnv(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace lb
