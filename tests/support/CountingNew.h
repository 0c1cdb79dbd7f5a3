#pragma once
// Counts the heap allocations of the binary it is linked into while counting is on (steady-frame
// tests and the battle bench). Link the lb_counting_new object library: it replaces the global
// operator new, which a binary may do once only.
namespace lb::test {
void StartCountingAllocations();
long StopCountingAllocations();  // the number of allocations since the start
// While on, each counted allocation prints its call stack to stderr.
void TraceCountedAllocations(bool on);
}  // namespace lb::test
