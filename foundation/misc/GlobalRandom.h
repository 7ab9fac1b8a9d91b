#pragma once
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

  double nextDouble() override;
  int nextInt(int max) override;
  // Makes the following draws repeatable (for tests and tools).
  void seed(std::uint32_t value);

 private:
  GlobalRandom();
  std::mt19937 _engine;
};

}  // namespace vantrel::misc
