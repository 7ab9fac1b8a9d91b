/*
 * Orders effects by what name() returns, ascending, not by address; both pointers must be
 * non-null.
 */
#include "vantrel/misc/sort/StoneEffectSorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/game/StoneEffect.h"

namespace vantrel::misc::sort {

int StoneEffectSorter::compare(const game::StoneEffect* const& a, const game::StoneEffect* const& b) {
  return SortOrder::ascending(a->name(), b->name());
}

}  // namespace vantrel::misc::sort
