#pragma once
#include <cstdint>

namespace host::engine {

// A uniform random number for display-only uses (never for play): process
// wide, seeded from the clock at start, seedable by tests.
class Random {
 public:
  // In [0, 1], both ends included.
  static float value();
  static void seed(std::uint32_t seed);
};

}  // namespace host::engine
