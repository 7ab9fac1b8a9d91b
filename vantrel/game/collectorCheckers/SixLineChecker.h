#pragma once
#include "vantrel/game/collectorCheckers/BaseCollecttorChecker.h"

namespace vantrel::game::collectorCheckers {

// Six or more in a line, or a line of five whose middle stone is the centre
// of a crossing line.
class SixLineChecker final : public BaseCollecttorChecker {
 public:
  using BaseCollecttorChecker::BaseCollecttorChecker;
  bool check(const Combination& combination) const override;
  bool shortLinesMakeNone() const override { return true; }

  // The centre has two neighbours on each side; the list must hold four.
  bool isOnCenterX(const Combination& combination) const;
  bool isOnCenterY(const Combination& combination) const;
};

}  // namespace vantrel::game::collectorCheckers
