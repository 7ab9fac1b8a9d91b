#pragma once
#include <memory>
#include <vector>

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}
namespace vantrel::game::data {
class Position;
}

namespace vantrel::game::timeline::actions::view {

// Redraws the stones' views (a changed kind, level, blockers or mark), in order.
class UpdateStonesAction : public BaseActionView {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  // A stone, or a place that stands for the stone there when it runs.
  struct Item {
    std::shared_ptr<GameStone> stone;
    std::shared_ptr<data::Position> position;
  };

  // The stones go into a spare list.
  explicit UpdateStonesAction(StoneList&& stones);
  explicit UpdateStonesAction(const StoneList& stones);
  // One stone, in a spare list.
  explicit UpdateStonesAction(std::shared_ptr<GameStone> stone);
  // The two stones of a swap, in a spare list.
  UpdateStonesAction(std::shared_ptr<GameStone> one, std::shared_ptr<GameStone> two);
  explicit UpdateStonesAction(std::vector<Item> items);
  ~UpdateStonesAction() override;
  // At a board's set-up: spare lists with room for the board's busiest
  // cascade, so its first moves take them instead of growing new ones.
  static void keepRoom();

  void execute() override;

  const std::vector<Item>& items() const { return _items; }

 private:
  using SpareItems = foundation::memory::SpareVectors<Item, UpdateStonesAction>;
  std::vector<Item> _items;
};

}  // namespace vantrel::game::timeline::actions::view
