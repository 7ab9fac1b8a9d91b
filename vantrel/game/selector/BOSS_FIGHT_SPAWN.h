#pragma once
#include <optional>

#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game {
class GameCell;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// Where the opponent may put a blocker: free regular stones, and with columnSelect also
// the stones on column cells whose column is gone or still stands there.
class BOSS_FIGHT_SPAWN : public IStoneSelector {
 public:
  constexpr explicit BOSS_FIGHT_SPAWN(std::optional<bool> columnSelect = false)
      : _columnSelect(columnSelect.value_or(false)) {}
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  // A column cell whose column is destroyed or still has health on this cell.
  static bool columnRule(GameCell* cell);

 private:
  bool _columnSelect;
};

}  // namespace vantrel::game::selector
