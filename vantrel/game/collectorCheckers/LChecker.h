#pragma once
#include "vantrel/game/collectorCheckers/BaseCollecttorChecker.h"

namespace vantrel::game::collectorCheckers {

// Two lines crossing at the centre, the corner of an L.
class LChecker : public BaseCollecttorChecker {
 public:
  using BaseCollecttorChecker::BaseCollecttorChecker;
  bool check(const Combination& combination) const override;
};

}  // namespace vantrel::game::collectorCheckers
