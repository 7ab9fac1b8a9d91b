#include "vantrel/game/collectorCheckers/FiveLineChecker.h"

#include "vantrel/game/Combination.h"

namespace vantrel::game::collectorCheckers {

// The sizes leave out the shared stone: 4 on one axis is five in line, while 3 is four and
// refused.
bool FiveLineChecker::check(const Combination& combination) const {
  const int h = combination.horizontalSize();
  const int v = combination.verticalSize();
  return h > 3 || v > 3;
}

}  // namespace vantrel::game::collectorCheckers
