/*
 * Orders combinations by three values in turn: isSuper, the number of bonus stones, then the
 * length. compare reads them anew on each call, while keyOf gathers them once for compareKeys, so
 * both paths must keep the same values in the same order.
 */
#include "vantrel/misc/sort/PrioritedCombinationSorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"

namespace vantrel::misc::sort {

int PrioritedCombinationSorter::compare(const std::shared_ptr<game::Combination>& a,
                                        const std::shared_ptr<game::Combination>& b) {
  if (int bySuper = SortOrder::ascending(a->isSuper(), b->isSuper())) return bySuper;
  if (int byBonuses = SortOrder::ascending(bonusCount(*a), bonusCount(*b))) return byBonuses;
  return SortOrder::ascending(game::Combination::lengthOf(a->stones()), game::Combination::lengthOf(b->stones()));
}

PrioritedCombinationSorter::Key PrioritedCombinationSorter::keyOf(const game::Combination& combination) {
  return Key{combination.isSuper(), bonusCount(combination), game::Combination::lengthOf(combination.stones())};
}

// A later field counts only when the earlier ones are equal: {false, 2, 3} comes before {true, 0,
// 3}, and {false, 0, 5} before {false, 1, 3}.
int PrioritedCombinationSorter::compareKeys(const Key& a, const Key& b) {
  if (int bySuper = SortOrder::ascending(a.super, b.super)) return bySuper;
  if (int byBonuses = SortOrder::ascending(a.bonuses, b.bonuses)) return byBonuses;
  return SortOrder::ascending(a.length, b.length);
}

int PrioritedCombinationSorter::bonusCount(const game::Combination& combination) {
  int count = 0;
  // stones() may be null, which counts as no bonus stones.
  if (const auto* stones = combination.stones()) {
    for (const game::GameStone* stone : *stones) {
      // The kept effect: the rules' own, without the virtual call.
      if (game::StoneEffect::isBonus(stone->effect())) ++count;
    }
  }
  return count;
}

}  // namespace vantrel::misc::sort
