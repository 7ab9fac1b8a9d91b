#pragma once
#include "vantrel/game/collectorCheckers/BaseCollecttorChecker.h"

namespace vantrel::game::collectorCheckers {

// Five or more in a line.
class FiveLineChecker final : public BaseCollecttorChecker {
 public:
  using BaseCollecttorChecker::BaseCollecttorChecker;
  bool check(const Combination& combination) const override;
  bool shortLinesMakeNone() const override { return true; }
};

}  // namespace vantrel::game::collectorCheckers
