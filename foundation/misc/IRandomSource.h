#pragma once
#include <cstddef>

namespace vantrel::misc {

// A source of random draws: the level's seeded generator, or the
// process-wide one (GlobalRandom) where a caller passes none.
class IRandomSource {
 public:
  virtual ~IRandomSource() = default;
  // A fraction in [0, 1).
  virtual double nextDouble() = 0;
  // An int in 0 .. |max| - 1; 0 when max is 0.
  virtual int nextInt(int max) = 0;
  // `count` fractions, as that many nextDouble calls in a row give them: a
  // shuffle takes its draws in one call instead of one a swap.
  virtual void nextDoubles(double* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out[i] = nextDouble();
  }
};

}  // namespace vantrel::misc
