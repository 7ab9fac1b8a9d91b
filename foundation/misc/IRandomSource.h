#pragma once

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
};

}  // namespace vantrel::misc
