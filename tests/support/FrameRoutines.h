#pragma once
#include <chrono>
#include <cstdint>

#include "vantrel/services/CoroutineScheduler.h"

namespace testsupport {

// One frame of the routines (network items advance there), on the wall
// clock as the engine's game time would run: transfers to a loopback server
// take real time, so their time-outs must too.
inline void stepRoutines() {
  static const auto start = std::chrono::steady_clock::now();
  static std::int64_t frame = 0;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  vantrel::services::CoroutineScheduler::instance().update(++frame, seconds);
}

}  // namespace testsupport
