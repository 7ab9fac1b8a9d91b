#pragma once
#include <vector>

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameCell;
}

namespace vantrel::game::timeline::actions::view {

// Shows ink soaking into the stones of the cells, each at its stone's ink level.
class InkElementCreateAction : public BaseActionView {
 public:
  // The cells are copied into a spare list.
  explicit InkElementCreateAction(const std::vector<GameCell*>& createList);
  ~InkElementCreateAction() override;
  // At a board's set-up: spare lists with room for the board's busiest
  // cascade, so its first moves take them instead of growing new ones.
  static void keepRoom();
  void execute() override;
  // The ink element effect's duration in the level's effect table (0 without one).
  float getDuration() const override;

  const std::vector<GameCell*>& cells() const { return _createList; }

 private:
  void create(const GameCell& cell);

  using SpareCells = foundation::memory::SpareVectors<GameCell*, InkElementCreateAction>;

  std::vector<GameCell*> _createList;
};

}  // namespace vantrel::game::timeline::actions::view
