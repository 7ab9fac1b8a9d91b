#pragma once
#include <unordered_set>

#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game {
class Direction;
class GameField;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// What stands in the way of the runes: for each free rune, the first
// destructible stone below it (or on its teleport's exit, or on a slide
// direction) that is neither locked in a match nor a flower. Only built for a
// square bomb does it accept any cell. The cells are fixed when it is built.
class TARGET_UNDER_RUNE : public IStoneSelector {
 public:
  // `random` is drawn by the caller and not used here.
  TARGET_UNDER_RUNE(GameField* field, double random, bool forSquareBomb);
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  // False when a clinch closes the direction, or when the cell keeps its
  // stones from crossing gaps and the neighbour that way is a null cell.
  virtual bool availableSelect(GameCell* cell, const Direction* direction);

 private:
  GameField* _field;
  std::unordered_set<const GameCell*> _selected;
  bool _forSquareBomb;
};

}  // namespace vantrel::game::selector
