#include "vantrel/game/collectorCheckers/BombChecker.h"

#include "vantrel/game/Combination.h"

namespace vantrel::game::collectorCheckers {

// The sizes leave out the stone where the lines cross: 2 and 2 make five stones, 2 and 1 are
// refused.
bool BombChecker::check(const Combination& combination) const {
  const int h = combination.horizontalSize();
  const int v = combination.verticalSize();
  return h >= 2 && v > 1;
}

}  // namespace vantrel::game::collectorCheckers
