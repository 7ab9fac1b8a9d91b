/*
 * Compares stones by used keys, then by remaining level, and leaves full ties to the random
 * source.
 */
#include "vantrel/misc/sort/GameStoneByKeysSorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::misc::sort {

int GameStoneByKeysSorter::compare(const std::shared_ptr<game::GameStone>& a,
                                   const std::shared_ptr<game::GameStone>& b) {
  // A stone compared with itself is equal and must not reach the random tie-break.
  if (a == b) return 0;
  if (int byKeys = SortOrder::ascending(a->usedKeys, b->usedKeys)) return byKeys;
  // With 1 key used on each, total levels of 4 and 3 leave 3 and 2, so the second stone goes
  // first.
  if (int byLeft = SortOrder::ascending(a->getTotalLevel() - a->usedKeys, b->getTotalLevel() - b->usedKeys))
    return byLeft;
  return SortOrder::randomTieBreak(random_);
}

}  // namespace vantrel::misc::sort
