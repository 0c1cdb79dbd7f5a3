// Every form of operator new and delete, so that sanitizers see matching pairs.
#include "CountingNew.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
bool g_counting = false;
long g_allocations = 0;
bool g_trace = false;
bool g_tracing = false;  // inside a trace: backtrace() may allocate once

// The offsets resolve with addr2line -f -C -e <binary>.
void TraceAllocation(std::size_t n) {
    if (!g_trace || g_tracing) return;
    g_tracing = true;
    void* frames[24];
    const int depth = backtrace(frames, 24);
    dprintf(2, "--- allocation of %zu bytes\n", n);
    backtrace_symbols_fd(frames, depth, 2);
    g_tracing = false;
}

void* Allocate(std::size_t n) {
    if (g_counting) {
        ++g_allocations;
        TraceAllocation(n);
    }
    return std::malloc(n ? n : 1);
}
void* AllocateOrThrow(std::size_t n) {
    if (void* p = Allocate(n)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace lb::test {
void StartCountingAllocations() {
    g_allocations = 0;
    g_counting = true;
}
long StopCountingAllocations() {
    g_counting = false;
    return g_allocations;
}
void TraceCountedAllocations(bool on) { g_trace = on; }
}  // namespace lb::test

// Kept out of line, so the compiler does not pair an inlined malloc with free by mistake.
__attribute__((noinline)) void* operator new(std::size_t n) { return AllocateOrThrow(n); }
__attribute__((noinline)) void* operator new[](std::size_t n) { return AllocateOrThrow(n); }
__attribute__((noinline)) void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
__attribute__((noinline)) void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete[](void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
