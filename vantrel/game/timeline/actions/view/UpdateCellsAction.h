#pragma once
#include <memory>
#include <vector>

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameCell;
}
namespace vantrel::game::data {
class Position;
}

namespace vantrel::game::timeline::actions::view {

// Redraws the cells' views (a puddle laid, a layer gone), in order.
class UpdateCellsAction : public BaseActionView {
 public:
  // A cell, or a place that stands for the cell there when it runs.
  struct Item {
    GameCell* cell = nullptr;
    std::shared_ptr<data::Position> position;
  };

  // Cells are the board's; the table outlives the level's actions.
  explicit UpdateCellsAction(const std::vector<GameCell*>& cells);
  // One cell, in a spare list.
  explicit UpdateCellsAction(GameCell* cell);
  explicit UpdateCellsAction(std::vector<Item> items);
  ~UpdateCellsAction() override;
  // At a board's set-up: spare lists with room for the board's busiest
  // cascade, so its first moves take them instead of growing new ones.
  static void keepRoom();

  void execute() override;

  const std::vector<Item>& items() const { return _items; }

 private:
  using SpareItems = foundation::memory::SpareVectors<Item, UpdateCellsAction>;
  std::vector<Item> _items;
};

}  // namespace vantrel::game::timeline::actions::view
