#include "vantrel/game/collectorCheckers/LChecker.h"

#include <cstdlib>

#include "vantrel/game/Combination.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::game::collectorCheckers {

bool LChecker::check(const Combination& combination) const {
  if (combination.horizontalSize() < 2 || combination.verticalSize() < 2) return false;
  const auto& h = *combination.horizontal();
  const auto& v = *combination.vertical();
  // Neighbours come nearest first on the left (top) side, then the right
  // (bottom) side: two steps of one mean both lie on the same side.
  return std::abs(h[0]->posX() - h[1]->posX()) == 1 && std::abs(v[0]->posY() - v[1]->posY()) == 1;
}

}  // namespace vantrel::game::collectorCheckers
