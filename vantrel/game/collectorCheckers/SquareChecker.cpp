/*
 * Accepts a match with a neighbour in the row, one in the column and one on the diagonal, whatever
 * the line lengths.
 */
#include "vantrel/game/collectorCheckers/SquareChecker.h"

#include "vantrel/game/Combination.h"

namespace vantrel::game::collectorCheckers {

bool SquareChecker::check(const Combination& combination) const {
  const int h = combination.horizontalSize();
  const int v = combination.verticalSize();
  return h >= 1 && v >= 1 && combination.diagonalSize() > 0;
}

}  // namespace vantrel::game::collectorCheckers
