#pragma once
#include "vantrel/game/collectorCheckers/BaseCollecttorChecker.h"

namespace vantrel::game::collectorCheckers {

// No bonus: booster combinations, non-regular centres and matches holding a destroyed stone that explodes later.
class NoneChecker final : public BaseCollecttorChecker {
 public:
  using BaseCollecttorChecker::BaseCollecttorChecker;
  bool check(const Combination& combination) const override;
  bool shortLinesMakeNone() const override;
};

}  // namespace vantrel::game::collectorCheckers
