#pragma once
#include "vantrel/game/collectorCheckers/BaseCollecttorChecker.h"

namespace vantrel::game::collectorCheckers {

// Four or more in a column (the bonus clears a row).
class HorizontalLineChecker : public BaseCollecttorChecker {
 public:
  using BaseCollecttorChecker::BaseCollecttorChecker;
  bool check(const Combination& combination) const override;
};

}  // namespace vantrel::game::collectorCheckers
