#pragma once
#include "vantrel/game/collectorCheckers/BaseCollecttorChecker.h"

namespace vantrel::game::collectorCheckers {

// Four or more in a row (the bonus clears a column).
class VerticalLineChecker : public BaseCollecttorChecker {
 public:
  using BaseCollecttorChecker::BaseCollecttorChecker;
  bool check(const Combination& combination) const override;
};

}  // namespace vantrel::game::collectorCheckers
