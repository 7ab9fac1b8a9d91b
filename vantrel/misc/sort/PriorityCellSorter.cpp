/*
 * Orders cells by descending priority, so 7 comes before 3, and leaves equal priorities to a draw
 * from random_.
 */
#include "vantrel/misc/sort/PriorityCellSorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/game/selector/runeSelector/PriorityCell.h"

namespace vantrel::misc::sort {

int PriorityCellSorter::compare(const std::shared_ptr<game::selector::runeSelector::PriorityCell>& a,
                                const std::shared_ptr<game::selector::runeSelector::PriorityCell>& b) {
  // A cell compared with itself must give 0 and uses up no draw.
  if (a == b) return 0;
  if (int byPriority = SortOrder::descending(a->priority, b->priority)) return byPriority;
  return SortOrder::randomTieBreak(random_);
}

}  // namespace vantrel::misc::sort
