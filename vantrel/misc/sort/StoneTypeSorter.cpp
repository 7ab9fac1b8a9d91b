/*
 * Orders stone types by ascending name(); equal names compare as 0, and neither pointer may be
 * null.
 */
#include "vantrel/misc/sort/StoneTypeSorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::misc::sort {

int StoneTypeSorter::compare(const game::StoneType* const& a, const game::StoneType* const& b) {
  return SortOrder::ascending(a->name(), b->name());
}

}  // namespace vantrel::misc::sort
