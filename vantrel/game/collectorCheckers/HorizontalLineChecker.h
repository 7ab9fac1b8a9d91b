#pragma once
#include "vantrel/game/collectorCheckers/BaseCollecttorChecker.h"

namespace vantrel::game::collectorCheckers {

// Four or more in a column (the bonus clears a row).
class HorizontalLineChecker final : public BaseCollecttorChecker {
 public:
  using BaseCollecttorChecker::BaseCollecttorChecker;
  bool check(const Combination& combination) const override;
  bool shortLinesMakeNone() const override { return true; }
};

}  // namespace vantrel::game::collectorCheckers
