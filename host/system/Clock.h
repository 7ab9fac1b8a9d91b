#pragma once
#include <atomic>

namespace host::system {

// A clock a test can drive: the device clock can jump on its own, and
// elapsed time can pass without any reading in between (a stall or a
// suspended machine).
class FakeClock {
 public:
  // Read by timer threads too.
  std::atomic<double> wallMs{0};
  std::atomic<double> elapsedMs{0};
  // The player moves the device clock.
  void jump(double ms) { wallMs += ms; }
  // Real time passes.
  void advance(double ms) {
    wallMs += ms;
    elapsedMs += ms;
  }
};

// The device clock and an elapsed-time clock that never jumps and keeps
// counting while the machine sleeps.
class Clock {
 public:
  Clock() = delete;

  // Milliseconds since 1970-01-01 UTC by the device clock, with fraction.
  static double wallMs();
  // Milliseconds since boot, suspended time included.
  static double elapsedMs();
  // Tests: readings come from the fake while set; null restores the system.
  static void setFake(FakeClock* fake);
};

}  // namespace host::system
