/*
 * Orders stones by level() in ascending order, not by the total level that GameStoneByKeysSorter
 * uses; equal levels tie.
 */
#include "vantrel/misc/sort/GameStoneByLevelSorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::misc::sort {

int GameStoneByLevelSorter::compare(const std::shared_ptr<game::GameStone>& a,
                                    const std::shared_ptr<game::GameStone>& b) {
  return SortOrder::ascending(a->level(), b->level());
}

}  // namespace vantrel::misc::sort
