#pragma once
#include "vantrel/game/selector/cells/ICellSelector.h"

namespace vantrel::game {
class GameCell;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// Portal entries whose area (the cell and its neighbour towards the portal's pivot)
// holds the target cell.
class PORTAL_IN_AREA : public cells::ICellSelector {
 public:
  constexpr explicit PORTAL_IN_AREA(GameCell* targetCell) : _targetCell(targetCell) {}
  bool check(GameCell* cell) override;

 private:
  GameCell* _targetCell;
};

}  // namespace vantrel::game::selector
