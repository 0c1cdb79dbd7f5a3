#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/NearlySorted.h"

namespace lb {
namespace {

// Lists as they come from one frame to the next (a few moved, one gone to the other end, all
// reshuffled, repeated values), each sorted by the first of a pair: the same values as a full
// sort gives, in order.
TEST(NearlySorted, EndsSortedWhateverTheListHeld) {
    using Entry = std::pair<int, int>;  // key, tag
    const auto less = [](const Entry& l, const Entry& r) { return l.first < r.first; };
    std::mt19937 rng(5);
    std::vector<std::vector<Entry>> lists;
    lists.push_back({});
    lists.push_back({{3, 0}});
    std::vector<Entry> sorted;
    for (int i = 0; i < 300; ++i) sorted.push_back({i * 2, i});
    lists.push_back(sorted);
    auto fewMoved = sorted;
    for (int k = 0; k < 10; ++k) fewMoved[rng() % fewMoved.size()].first += static_cast<int>(rng() % 9) - 4;
    lists.push_back(fewMoved);
    auto lastFirst = sorted;
    lastFirst.back().first = -1;
    lists.push_back(lastFirst);
    auto reversed = sorted;
    std::reverse(reversed.begin(), reversed.end());
    lists.push_back(reversed);
    auto shuffled = sorted;
    for (auto& e : shuffled) e.first = static_cast<int>(rng() % 50);  // many repeats
    lists.push_back(shuffled);
    for (auto list : lists) {
        auto want = list;
        std::sort(want.begin(), want.end(), less);
        SortNearlySorted(list, less);
        ASSERT_TRUE(std::is_sorted(list.begin(), list.end(), less));
        auto got = list;
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);  // nothing lost or doubled
    }
}

}  // namespace
}  // namespace lb
