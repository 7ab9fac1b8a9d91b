/*
 * Orders stones by ascending antiPriority, then by ascending usedKeys, and leaves full ties to a
 * draw from random_.
 */
#include "vantrel/misc/sort/MotionStoneSorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::misc::sort {

int MotionStoneSorter::compare(const std::shared_ptr<game::GameStone>& a, const std::shared_ptr<game::GameStone>& b) {
  // A stone compared with itself stays at 0, without a draw.
  if (a == b) return 0;
  if (int byPriority = SortOrder::ascending(a->antiPriority, b->antiPriority)) return byPriority;
  if (int byKeys = SortOrder::ascending(a->usedKeys, b->usedKeys)) return byKeys;
  return SortOrder::randomTieBreak(random_);
}

}  // namespace vantrel::misc::sort
