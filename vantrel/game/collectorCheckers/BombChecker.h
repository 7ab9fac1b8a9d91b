#pragma once
#include "vantrel/game/collectorCheckers/BaseCollecttorChecker.h"

namespace vantrel::game::collectorCheckers {

// Two lines of three crossing.
class BombChecker : public BaseCollecttorChecker {
 public:
  using BaseCollecttorChecker::BaseCollecttorChecker;
  bool check(const Combination& combination) const override;
};

}  // namespace vantrel::game::collectorCheckers
