/*
 * Both readings come from the installed fake when there is one, else from the kernel's clocks.
 */
#include "host/system/Clock.h"

#include <atomic>
#include <ctime>

namespace host::system {

namespace {

// Not owned: a fake must stay alive until setFake() replaces it.
std::atomic<FakeClock*> fakeClock{nullptr};

double read(clockid_t id) {
  timespec ts{};
  ::clock_gettime(id, &ts);
  // 2 s and 500000000 ns give 2500.0.
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

}  // namespace

double Clock::wallMs() {
  if (FakeClock* fake = fakeClock.load()) return fake->wallMs;
  return read(CLOCK_REALTIME);
}

double Clock::elapsedMs() {
  if (FakeClock* fake = fakeClock.load()) return fake->elapsedMs;
  return read(CLOCK_BOOTTIME);
}

void Clock::setFake(FakeClock* fake) { fakeClock.store(fake); }

}  // namespace host::system
