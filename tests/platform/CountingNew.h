#pragma once
// Counts heap allocations made by this test binary while counting is on (steady-frame tests).
namespace lb::test {
void StartCountingAllocations();
long StopCountingAllocations();  // the number of allocations since the start
}  // namespace lb::test
