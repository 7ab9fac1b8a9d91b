#pragma once
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameCell;
}

namespace vantrel::game::timeline::actions::view {

// Redraws the cells' views (a puddle laid, a layer gone).
class UpdateCellsAction : public BaseActionView {
 public:
  // Cells are the board's; the table outlives the level's actions.
  explicit UpdateCellsAction(std::vector<GameCell*> cells);
  ~UpdateCellsAction() override;

  const std::vector<GameCell*>& cells() const { return _cells; }

 private:
  std::vector<GameCell*> _cells;
};

}  // namespace vantrel::game::timeline::actions::view
