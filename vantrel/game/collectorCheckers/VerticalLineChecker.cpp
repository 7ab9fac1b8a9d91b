/*
 * Accepts three or more row neighbours, four stones with the centre; the column is ignored.
 */
#include "vantrel/game/collectorCheckers/VerticalLineChecker.h"

#include "vantrel/game/Combination.h"

namespace vantrel::game::collectorCheckers {

bool VerticalLineChecker::check(const Combination& combination) const {
  return combination.horizontalSize() > 2;
}

}  // namespace vantrel::game::collectorCheckers
