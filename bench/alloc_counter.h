// Counts heap allocations in a benchmark binary: include in exactly one .cpp per program.
// Every form of operator new counts one (plain, array, aligned, nothrow), and every form of
// operator delete frees. They stay out of line, as the library's own are: inlined, GCC would
// see free() take a pointer from operator new and warn (-Wmismatched-new-delete).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <span>

#include <benchmark/benchmark.h>

#include "engine/display/Stage.h"

namespace bench {
inline std::atomic<long> allocations{0};

// Pointer moves round `points` through the whole stage, after a warm-up lap that paints
// what they show; records the heap allocations per timed move.
inline void timePointerMoves(benchmark::State& state, eng::Stage& stage, std::span<const eng::Point> points) {
  for (int i = 0; i < 400; ++i) stage.pointerMove(points[i % points.size()].x, points[i % points.size()].y);
  long moves = 0, allocs = 0;
  for (auto _ : state) {
    const long a = allocations.load();
    const eng::Point& p = points[size_t(moves) % points.size()];
    stage.pointerMove(p.x, p.y);
    allocs += allocations.load() - a;
    ++moves;
  }
  state.counters["allocs_per_move"] = double(allocs) / double(moves);
}

namespace detail {
// A counted block of at least one byte at `align`; null when the heap is out.
inline void* allocate(std::size_t n, std::size_t align) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (n == 0) n = 1;
  if (align <= alignof(std::max_align_t)) return std::malloc(n);
  return std::aligned_alloc(align, (n + align - 1) / align * align);  // a multiple of align
}
inline void* allocateOrThrow(std::size_t n, std::size_t align) {
  if (void* p = allocate(n, align)) return p;
  throw std::bad_alloc();
}
}  // namespace detail
}  // namespace bench

#define BENCH_OUT_OF_LINE [[gnu::noinline]]

BENCH_OUT_OF_LINE void* operator new(std::size_t n) { return bench::detail::allocateOrThrow(n, 0); }
BENCH_OUT_OF_LINE void* operator new[](std::size_t n) { return bench::detail::allocateOrThrow(n, 0); }
BENCH_OUT_OF_LINE void* operator new(std::size_t n, std::align_val_t a) {
  return bench::detail::allocateOrThrow(n, std::size_t(a));
}
BENCH_OUT_OF_LINE void* operator new[](std::size_t n, std::align_val_t a) {
  return bench::detail::allocateOrThrow(n, std::size_t(a));
}
BENCH_OUT_OF_LINE void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  return bench::detail::allocate(n, 0);
}
BENCH_OUT_OF_LINE void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  return bench::detail::allocate(n, 0);
}
BENCH_OUT_OF_LINE void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return bench::detail::allocate(n, std::size_t(a));
}
BENCH_OUT_OF_LINE void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return bench::detail::allocate(n, std::size_t(a));
}

BENCH_OUT_OF_LINE void operator delete(void* p) noexcept { std::free(p); }
BENCH_OUT_OF_LINE void operator delete[](void* p) noexcept { std::free(p); }
BENCH_OUT_OF_LINE void operator delete(void* p, std::size_t) noexcept { std::free(p); }
BENCH_OUT_OF_LINE void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
BENCH_OUT_OF_LINE void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
BENCH_OUT_OF_LINE void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
BENCH_OUT_OF_LINE void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
BENCH_OUT_OF_LINE void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
BENCH_OUT_OF_LINE void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
BENCH_OUT_OF_LINE void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
BENCH_OUT_OF_LINE void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
BENCH_OUT_OF_LINE void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

#undef BENCH_OUT_OF_LINE
