/*
 * Compares cells by a bonus flag, with false before true, so two cells with the same flag tie.
 */
#include "vantrel/misc/sort/BonusAtTheEndSorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"

namespace vantrel::misc::sort {

int BonusAtTheEndSorter::compare(const std::shared_ptr<game::GameCell>& a, const std::shared_ptr<game::GameCell>& b) {
  return SortOrder::ascending(hasBonus(*a), hasBonus(*b));
}

bool BonusAtTheEndSorter::hasBonus(const game::GameCell& cell) {
  const auto& stone = cell.getStone();
  // A cell without a stone counts as having no bonus.
  return stone && game::StoneEffect::isBonus(stone->effect());
}

}  // namespace vantrel::misc::sort
