/*
 * Draws from one Mersenne Twister shared by the process, seeded from the clock on first use;
 * dividing by the generator's maximum makes 1 reachable.
 */
#include "host/engine/Random.h"

#include <chrono>
#include <random>

namespace host::engine {

namespace {
std::mt19937& generator() {
  static std::mt19937 g(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return g;
}
}  // namespace

float Random::value() {
  return static_cast<float>(static_cast<double>(generator()()) / static_cast<double>(std::mt19937::max()));
}

void Random::seed(std::uint32_t seed) { generator().seed(seed); }

}  // namespace host::engine
