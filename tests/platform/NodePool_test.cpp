// A pooled table reuses the nodes of erased entries: once it has held as many entries as it
// holds again, inserting reaches the heap no more.
#include <gtest/gtest.h>

#include <string>

#include "platform/NodePool.h"
#include "support/CountingNew.h"

namespace lb::test {
namespace {

TEST(NodePoolTest, ChurningEntriesReuseTheirNodesAndKeepTheirValues) {
    NodeFreeList list;
    PooledMap<int, std::string> table{&list};
    table.reserve(64);  // the bucket array is the only array; it stays
    for (int i = 0; i < 40; ++i) table.emplace(i, "entry");
    for (int i = 0; i < 40; ++i) table.erase(i);

    StartCountingAllocations();
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < 40; ++i) table.emplace(round * 100 + i, "short");
        for (int i = 0; i < 40; ++i) table.erase(round * 100 + i);
    }
    EXPECT_EQ(StopCountingAllocations(), 0);

    // Reused nodes hold what was put in them.
    for (int i = 0; i < 50; ++i) table.emplace(i, std::to_string(i));
    ASSERT_EQ(table.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(table.at(i), std::to_string(i));
}

TEST(NodePoolTest, TwoTablesShareOneListAndEveryNodeIsFreedWithIt) {
    // Run under the address sanitizer, this also shows nothing leaks or is freed twice.
    NodeFreeList list;
    {
        PooledMap<int, int> a{&list};
        PooledMap<long long, double> b{&list};
        for (int i = 0; i < 100; ++i) {
            a[i] = i;
            b[i] = i * 0.5;
        }
        for (int i = 0; i < 100; i += 2) a.erase(i);
        PooledMap<int, int> copy = a;
        EXPECT_EQ(copy.size(), 50u);
        EXPECT_EQ(copy.at(7), 7);
    }
}

}  // namespace
}  // namespace lb::test
