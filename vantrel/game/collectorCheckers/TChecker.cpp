#include "vantrel/game/collectorCheckers/TChecker.h"

#include <cstdlib>

#include "vantrel/game/Combination.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::game::collectorCheckers {

bool TChecker::check(const Combination& combination) const {
  if (combination.horizontalSize() < 2 || combination.verticalSize() < 2) return false;
  const auto& h = *combination.horizontal();
  const auto& v = *combination.vertical();
  // A gap of two: one neighbour on each side, the centre sits inside.
  return std::abs(h[0]->posX() - h[1]->posX()) == 2 || std::abs(v[0]->posY() - v[1]->posY()) == 2;
}

}  // namespace vantrel::game::collectorCheckers
