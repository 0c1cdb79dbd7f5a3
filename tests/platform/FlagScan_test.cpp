#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/FlagScan.h"

namespace lb {
namespace {

size_t Plain(const std::vector<uint8_t>& f, size_t from, size_t end, uint8_t mask, uint8_t want) {
    for (size_t i = from; i < end; ++i)
        if ((f[i] & mask) == want) return i;
    return end;
}

// Every start and end over lists whose matches sit at word edges, in the tail, nowhere, or all
// over, with the masks the engine's walks use: the same answer as a plain walk.
TEST(FlagScan, FindsWhatAPlainWalkFinds) {
    struct Mask { uint8_t mask, want; };
    const Mask masks[] = {{3, 1}, {7, 3}, {0xff, 0}, {0x80, 0x80}, {1, 0}};
    std::mt19937 rng(3);
    std::vector<std::vector<uint8_t>> lists;
    for (size_t n : {0u, 1u, 7u, 8u, 9u, 16u, 23u, 64u}) {
        lists.push_back(std::vector<uint8_t>(n, 0));     // nothing set
        lists.push_back(std::vector<uint8_t>(n, 0xff));  // everything set
        std::vector<uint8_t> sparse(n, 2);
        for (size_t i = 7; i < n; i += 8) sparse[i] = 1;  // at the end of each word
        if (n) sparse[n - 1] = 1;                         // and in the tail
        lists.push_back(sparse);
        std::vector<uint8_t> random(n);
        for (auto& b : random) b = static_cast<uint8_t>(rng());
        lists.push_back(random);
    }
    for (const auto& list : lists)
        for (const Mask m : masks)
            for (size_t from = 0; from <= list.size(); ++from)
                for (size_t end = from; end <= list.size(); ++end)
                    ASSERT_EQ(FindFlags(list.data(), from, end, m.mask, m.want), Plain(list, from, end, m.mask, m.want))
                        << "size " << list.size() << " from " << from << " end " << end << " mask " << int(m.mask);
}

}  // namespace
}  // namespace lb
