#pragma once
// Sorting a list kept from frame to frame: most entries keep their place, so an insertion sort
// puts the few that moved right in about one pass; a list that changed a lot (more than eight
// moves an entry) is sorted anew. Not stable.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace lb {

template <class T, class Less>
void SortNearlySorted(std::vector<T>& list, Less less) {
    const size_t n = list.size();
    const size_t budget = 8 * n + 64;
    size_t moves = 0;
    for (size_t i = 1; i < n && moves <= budget; ++i) {
        if (!less(list[i], list[i - 1])) continue;
        const T e = list[i];
        size_t j = i;
        for (; j > 0 && less(e, list[j - 1]); --j) list[j] = list[j - 1];
        list[j] = e;
        moves += i - j;
    }
    if (moves > budget) std::sort(list.begin(), list.end(), less);
}

}  // namespace lb
