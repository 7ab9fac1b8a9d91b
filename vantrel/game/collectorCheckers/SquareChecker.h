/*
 * Declares the checker for square matches, which leaves shortLinesMakeNone as the base class has
 * it.
 */
#pragma once
#include "vantrel/game/collectorCheckers/BaseCollecttorChecker.h"

namespace vantrel::game::collectorCheckers {

// A 2x2 square.
class SquareChecker : public BaseCollecttorChecker {
 public:
  using BaseCollecttorChecker::BaseCollecttorChecker;
  bool check(const Combination& combination) const override;
};

}  // namespace vantrel::game::collectorCheckers
