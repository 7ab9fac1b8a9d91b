/*
 * Orders ghost target configs by ascending id(); equal ids compare as 0, and neither pointer may
 * be null.
 */
#include "vantrel/misc/sort/GhostDataTargetsSorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/game/GhostTargetConfig.h"

namespace vantrel::misc::sort {

int GhostDataTargetsSorter::compare(const game::GhostTargetConfig* const& a, const game::GhostTargetConfig* const& b) {
  return SortOrder::ascending(a->id(), b->id());
}

}  // namespace vantrel::misc::sort
