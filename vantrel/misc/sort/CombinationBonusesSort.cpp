/*
 * Orders combinations by ascending bonus priority and uses length only on a tie: priority 1
 * precedes priority 2 whatever the lengths, while at equal priority a length of 5 precedes 3. Both
 * pointers must be non-null.
 */
#include "vantrel/misc/sort/CombinationBonusesSort.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/StoneEffect.h"

namespace vantrel::misc::sort {

int CombinationBonusesSort::compare(const std::shared_ptr<game::Combination>& a,
                                    const std::shared_ptr<game::Combination>& b) {
  if (int byBonus = SortOrder::ascending(priorityOf(*a), priorityOf(*b))) return byBonus;
  return SortOrder::descending(game::Combination::lengthOf(a->stones()), game::Combination::lengthOf(b->stones()));
}

int CombinationBonusesSort::priorityOf(const game::Combination& combination) {
  // The finder labels every combination before sorting; an unlabelled one
  // ranks as creating nothing.
  const game::StoneEffect* effect = combination.effectTemp ? combination.effectTemp : game::StoneEffect::NONE;
  return effect->combinationPriority();
}

}  // namespace vantrel::misc::sort
