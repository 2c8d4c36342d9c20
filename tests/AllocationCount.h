#pragma once
// Counts every allocation made through operator new in the test program that
// includes this header. It replaces the global operator new and delete, so
// exactly one source file of a test program may include it.
#include <atomic>
#include <cstdlib>
#include <new>

namespace allocationcount {
inline std::atomic<long> allocations{0};
}  // namespace allocationcount

// Kept out of line: inlined into their callers, the compiler would pair
// this malloc and free with new and delete expressions and warn.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationcount::allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
