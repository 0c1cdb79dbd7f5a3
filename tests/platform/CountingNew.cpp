// Every form of operator new and delete, so that sanitizers see matching pairs.
#include "CountingNew.h"

#include <cstdlib>
#include <new>

namespace {
bool g_counting = false;
long g_allocations = 0;

void* Allocate(std::size_t n) {
    if (g_counting) ++g_allocations;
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
