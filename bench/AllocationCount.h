#pragma once
// Counts every heap allocation of the benchmark program whose one source file includes this
// header: it replaces the program's operator new, so include it in that one file only.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace zrbench {

inline std::atomic<std::size_t> g_allocations{0};

// The allocations made so far in the process.
[[nodiscard]] inline std::size_t AllocationsSoFar() noexcept { return g_allocations.load(std::memory_order_relaxed); }

}  // namespace zrbench

// The array and aligned forms end here or in malloc. Kept out of line, as a pair: a caller that
// inlined one would pair malloc or free with a call of the other operator, which GCC reports as
// a mismatched allocation.
[[gnu::noinline]] void* operator new(std::size_t size) {
    zrbench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
