/*
 * Answers an active-field selection by asking the rule only about places that the board's compact
 * copy does not mark plain. `selectActive` empties the result, leaves at once if the rule accepts
 * nothing, and otherwise tries `select`, with the table's own walk as the fallback. `select` folds
 * the copy's row masks into one mask of columns worth visiting and walks those.
 */
#include "vantrel/game/controllers/OffPlainSelection.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/IStoneSelector.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stones/BaseRules.h"

namespace vantrel::game::controllers {

bool OffPlainSelection::select(const FieldTable& table, selector::IStoneSelector& rule, StoneList& stones) {
  const selector::Area* active = table.activeArea().get();
  if (active == nullptr) return false;
  CompactBoard& board = table.compactBoard();
  // Must precede the reads of the copy's size and bits; a refusal returns before anything is
  // appended.
  if (!board.sync(table)) return false;
  const int x0 = std::max(active->posX(), 0);
  const int y0 = std::max(active->posY(), 0);
  // The right and lower bounds are exclusive. An area from -1 to 9 on a board 8 wide becomes
  // columns 0 to 7.
  const int x1 = std::min(active->boundsX(), std::min(table.width(), board.width()));
  const int y1 = std::min(active->boundsY(), std::min(table.height(), board.height()));
  // Zero or a negative maximum means no limit. The limit is compared with the whole list,
  // including what it held on entry.
  const std::size_t maximum = static_cast<std::size_t>(std::max(0, rule.getMaximumCountToSelect()));
  const std::uint64_t* plain = board.plain();
  // An empty area is a served request with no stones, and leaving here keeps a negative span out
  // of the shift below.
  if (x1 <= x0) return true;
  // Only the columns with a place that is not plain are walked (the copy
  // serves at most 64 columns).
  const int span = x1 - x0;
  // For x0 = 2 and x1 = 5 the span is 3, so 7 shifted by 2 gives bits 2, 3 and 4. A span of 64 is
  // handled apart because shifting a 64-bit value by 64 is undefined.
  const std::uint64_t area = (span >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << span) - 1) << x0;
  std::uint64_t columns = 0;
  for (int y = y0; y < y1; ++y) columns |= ~plain[y] & area;
  // Columns from the left, each from the top: the selection's order.
  for (; columns != 0; columns &= columns - 1) {
    // The lowest set bit is the leftmost column left; the loop's step then clears it. Mask 10100
    // in binary visits column 2, then 4.
    const int x = std::countr_zero(columns);
    for (int y = y0; y < y1; ++y) {
      // One place that is not plain brings in its whole column, so each row is tested again.
      if (plain[y] >> x & 1) continue;
      GameCell* cell = table.getCell(x, y);
      if (cell == nullptr || cell->isNull) continue;
      const std::shared_ptr<GameStone>& stone = cell->getStone();
      if (!stone || stones::destroyed(*stone) || !rule.check(cell, stone.get())) continue;
      stones.push_back(stone);
      if (maximum > 0 && stones.size() >= maximum) return true;
    }
  }
  return true;
}

void OffPlainSelection::selectActive(FieldTable& table, selector::IStoneSelector& rule, StoneList& stones,
                                     [[maybe_unused]] const char* what) {
  stones.clear();
  // No board holds what the rule looks for: neither the copy's sync nor a
  // walk is needed.
  if (rule.acceptsNothingNow()) [[likely]] {
#ifdef M3_TALLY_CHECK
    if (!select(table, rule, stones)) table.selectStones(&rule, selector::SelectType::ACTIVE_FIELD, nullptr, stones);
    if (!stones.empty()) {
      std::fprintf(stderr, "%s: %zu found where the tally holds none\n", what, stones.size());
      std::abort();
    }
#endif
    return;
  }
  // A false answer has appended nothing, so the table's walk starts from an empty list.
  if (!select(table, rule, stones)) {
    table.selectStones(&rule, selector::SelectType::ACTIVE_FIELD, nullptr, stones);
    return;
  }
#ifdef M3_TALLY_CHECK
  StoneList all;
  table.selectStones(&rule, selector::SelectType::ACTIVE_FIELD, nullptr, all);
  // Compares the pointers in sequence, so the same stones in another order also count as a
  // difference.
  if (all != stones) {
    std::fprintf(stderr, "%s: %zu off the plain places, %zu in the field\n", what, stones.size(), all.size());
    std::abort();
  }
#endif
}

}  // namespace vantrel::game::controllers
