/*
 * Compares circles by global x and looks at y only on a tie, larger first: (300, 10) precedes
 * (200, 90), and (300, 90) precedes (300, 10).
 */
#include "vantrel/misc/sort/BlockerDataSorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/tutorial/blockerData/CircleBlockerData.h"

namespace vantrel::misc::sort {

int BlockerDataSorter::compare(const std::shared_ptr<tutorial::blockerData::CircleBlockerData>& a,
                               const std::shared_ptr<tutorial::blockerData::CircleBlockerData>& b) {
  if (int byX = SortOrder::descending(a->global.x, b->global.x)) return byX;
  return SortOrder::descending(a->global.y, b->global.y);
}

}  // namespace vantrel::misc::sort
