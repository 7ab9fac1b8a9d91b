/*
 * Orders stones by ascending mapped value and leaves equal values to a random draw.
 */
#include "vantrel/misc/sort/GameStoneGravitySorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::misc::sort {

int GameStoneGravitySorter::compare(const std::shared_ptr<game::GameStone>& a,
                                    const std::shared_ptr<game::GameStone>& b) {
  // A stone compared with itself must give 0 and takes no draw from random_.
  if (a == b) return 0;
  if (int byValue = SortOrder::ascending(valueOf(a.get()), valueOf(b.get()))) return byValue;
  return SortOrder::randomTieBreak(random_);
}

int GameStoneGravitySorter::valueOf(const game::GameStone* stone) const {
  // find() adds no entry for a stone the map lacks.
  auto it = priorityStones_.find(stone);
  return it == priorityStones_.end() ? 0 : it->second;
}

}  // namespace vantrel::misc::sort
