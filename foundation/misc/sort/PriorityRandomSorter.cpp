/*
 * Orders two weighted items by one random draw: with priorities 3 and 1, draws up to 0.75 put a
 * first.
 */
#include "foundation/misc/sort/PriorityRandomSorter.h"

#include "foundation/misc/GlobalRandom.h"

namespace vantrel::misc::sort {

int PriorityRandomSorter::compare(const PrioritySortItem& a, const PrioritySortItem& b) {
  if (a.priority == b.priority) return 0;
  const double r = GlobalRandom::fraction(random_);
  return r * (a.priority + b.priority) > a.priority ? 1 : -1;
}

}  // namespace vantrel::misc::sort
