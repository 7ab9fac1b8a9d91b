#pragma once
#include <cstddef>
#include <cstdint>
#include <random>

#include "foundation/misc/IRandomSource.h"

namespace vantrel::misc {

// The process-wide random source, for the draws that are not part of a
// level's replay. Seeded once from the system on first use.
class GlobalRandom : public IRandomSource {
 public:
  static GlobalRandom& instance();
  // Draws from the instance, or from `source` when one is given.
  static double fraction(IRandomSource* source = nullptr);
  // The instance's draws of a pick of one from the end of a list of `n`
  // (ArrayUtils::fillRandomVec with one to select and no source): a draw
  // against 1/k for k from n down until one falls below. The index picked,
  // or n (no draw) when n is 0.
  static std::size_t pickOne(std::size_t n);

  double nextDouble() override;
  int nextInt(int max) override;
  void nextDoubles(double* out, std::size_t count) override;
  // Makes the following draws repeatable (for tests and tools).
  void seed(std::uint32_t value);

  // MT19937 (32-bit), word for word the standard library's std::mt19937
  // with the same seed. A view draws hundreds of times a frame: the draws
  // inline in their own file (out of line, the overrides are not guessed
  // at by every caller's dispatch), and the state is refilled four words at
  // a time and tempered whole.
  static constexpr int N = 624;

 private:
  GlobalRandom();
  double drawDouble();
  // pickOne's draws taken in runs from the tempered state, and one by one.
  std::size_t pickOneInRuns(std::size_t n);
  std::size_t pickOneByDraws(std::size_t n);
  std::uint32_t word();
  void refill();

  std::uint32_t _mt[N];
  // The state's words tempered, taken in turn: a refill tempers them all.
  std::uint32_t _tempered[N];
  int _index = N;
};

}  // namespace vantrel::misc
