/*
 * Orders stones by ascending antiPriority, so the lowest number comes first; equal numbers compare
 * as 0, and both pointers must be non-null.
 */
#include "vantrel/misc/sort/GameStoneByPrioritySorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::misc::sort {

int GameStoneByPrioritySorter::compare(const std::shared_ptr<game::GameStone>& a,
                                       const std::shared_ptr<game::GameStone>& b) {
  return SortOrder::ascending(a->antiPriority, b->antiPriority);
}

}  // namespace vantrel::misc::sort
