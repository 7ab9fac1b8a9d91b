/*
 * Accepts the longest matches, counting the neighbours of the centre stone without the centre
 * itself.
 */
#include "vantrel/game/collectorCheckers/SixLineChecker.h"

#include "vantrel/game/Combination.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::game::collectorCheckers {

bool SixLineChecker::check(const Combination& combination) const {
  const int h = combination.horizontalSize();
  const int v = combination.verticalSize();
  // Five neighbours in one line make six stones with the centre, so no crossing line is needed.
  if (h > 4 || v > 4) return true;
  if (h == 4 && v > 0 && isOnCenterX(combination)) return true;
  return v == 4 && h > 0 && isOnCenterY(combination);
}

// With the centre at 4, neighbours 2, 3, 5, 6 pass; at 3, neighbours 4, 5, 6, 7 fail at once.
bool SixLineChecker::isOnCenterX(const Combination& combination) const {
  const auto& h = *combination.horizontal();
  const int x = combination.stone()->posX();
  return h[0]->posX() < x && h[1]->posX() < x && x < h[2]->posX() && x < h[3]->posX();
}

bool SixLineChecker::isOnCenterY(const Combination& combination) const {
  const auto& v = *combination.vertical();
  const int y = combination.stone()->posY();
  return v[0]->posY() < y && v[1]->posY() < y && y < v[2]->posY() && y < v[3]->posY();
}

}  // namespace vantrel::game::collectorCheckers
