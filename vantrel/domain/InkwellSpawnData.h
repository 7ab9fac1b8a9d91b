#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class GameCell;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::domain {

// One splash of the inkwells: who splashes, the cells that took ink (in the
// order they were chosen) and how many cells each inkwell inks. The splash
// action hands the cells out in runs of `count`, first run to the first
// inkwell, and consumes them.
class InkwellSpawnData : public foundation::Object {
 public:
  InkwellSpawnData(std::vector<std::shared_ptr<game::GameStone>> inkwells, std::deque<game::GameCell*> cells,
                   int count)
      : inkwells(std::move(inkwells)), cells(std::move(cells)), count(count) {}

  std::vector<std::shared_ptr<game::GameStone>> inkwells;
  // Cells are the board's; the table outlives the level's actions.
  std::deque<game::GameCell*> cells;
  int count;
};

}  // namespace vantrel::domain
