#pragma once
// Replaces the global allocation functions of the test program that
// includes it, so a test can check that a warm hot path allocates nothing,
// or how much memory a run held at most.
// Include it from exactly one source file of a test program.
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace testsupport {
// Every operator new of the program, whichever form.
inline std::atomic<long> allocations{0};
// When set, an allocation stops the program: run under a debugger to see where.
inline bool trapAllocations = false;
// Bytes held by operator new now, and the most held since the last reset.
inline std::atomic<long> liveBytes{0};
inline std::atomic<long> peakBytes{0};
inline void resetPeakBytes() { peakBytes = liveBytes.load(); }

inline void* countedAllocation(std::size_t size) noexcept {
  ++allocations;
  if (trapAllocations) __builtin_trap();
  void* p = std::malloc(size ? size : 1);
  if (p) {
    const long now = liveBytes += static_cast<long>(malloc_usable_size(p));
    for (long peak = peakBytes; now > peak && !peakBytes.compare_exchange_weak(peak, now);) {
    }
  }
  return p;
}
// Out of line so that the compiler never sees free() meet a pointer from
// operator new (which it would flag as a mismatched pair).
[[gnu::noinline]] inline void release(void* p) noexcept {
  if (p) liveBytes -= static_cast<long>(malloc_usable_size(p));
  std::free(p);
}
}  // namespace testsupport

void* operator new(std::size_t size) {
  if (void* p = testsupport::countedAllocation(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// The library's temporary buffers take the nothrow forms; they pair with the
// same deletes.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return testsupport::countedAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return testsupport::countedAllocation(size); }
void operator delete(void* p) noexcept { testsupport::release(p); }
void operator delete[](void* p) noexcept { testsupport::release(p); }
void operator delete(void* p, std::size_t) noexcept { testsupport::release(p); }
void operator delete[](void* p, std::size_t) noexcept { testsupport::release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { testsupport::release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { testsupport::release(p); }
