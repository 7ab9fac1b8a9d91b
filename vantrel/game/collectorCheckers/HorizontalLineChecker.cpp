#include "vantrel/game/collectorCheckers/HorizontalLineChecker.h"

#include "vantrel/game/Combination.h"

namespace vantrel::game::collectorCheckers {

// The shared stone is not counted: 3 means four in the column, 2 only three.
bool HorizontalLineChecker::check(const Combination& combination) const {
  return combination.verticalSize() > 2;
}

}  // namespace vantrel::game::collectorCheckers
