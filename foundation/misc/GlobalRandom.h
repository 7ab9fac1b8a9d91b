#pragma once
#include <cstddef>
#include <cstdint>

#include "foundation/misc/IRandomSource.h"

namespace vantrel::misc {

// The process-wide random source, for the draws that are not part of a
// level's replay. Seeded once from the system on first use.
class GlobalRandom : public IRandomSource {
 public:
  static GlobalRandom& instance();
  // Draws from the instance, or from `source` when one is given.
  static double fraction(IRandomSource* source = nullptr);

  double nextDouble() override { return drawDouble(); }
  int nextInt(int max) override {
    if (max == 0) return 0;
    const int value = static_cast<int>(word() & 0x7FFFFFFFu);
    return value % max;
  }
  // Makes the following draws repeatable (for tests and tools).
  void seed(std::uint32_t value);

  // The engine is MT19937 (32-bit), word for word the standard library's
  // std::mt19937 with the same seed; a view draws hundreds of times a frame,
  // so a draw is inline and the state is refilled four words at a time.
  static constexpr int N = 624;

 private:
  GlobalRandom();

  // 53 random bits, so the result is always below 1.
  double drawDouble() {
    const std::uint64_t a = word() >> 5;
    const std::uint64_t b = word() >> 6;
    return static_cast<double>(a * 67108864u + b) / 9007199254740992.0;
  }
  std::uint32_t word() {
    if (_index >= N) refill();
    std::uint32_t y = _mt[_index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
  }
  void refill();

  std::uint32_t _mt[N];
  int _index = N;
};

}  // namespace vantrel::misc
