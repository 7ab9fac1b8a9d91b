#pragma once
#include <memory>
#include <unordered_set>
#include <vector>

#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game {
class GameField;
}

namespace vantrel::game::selector {

// What stands in the way of the motion stones: the next cell of each road,
// when a blocker, a blocked stone or a flower, fish or platform switch holds
// it. The cells are fixed when the selector is built.
class MOTION_BLOCKERS : public IStoneSelector {
 public:
  explicit MOTION_BLOCKERS(GameField* field);
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  // The cell the motion stone moves to next; null at the end of its road.
  virtual GameCell* getNextCell(GameStone* stone);

 private:
  GameField* _field;
  // Membership only.
  std::unordered_set<const GameCell*> _selected;
};

}  // namespace vantrel::game::selector
