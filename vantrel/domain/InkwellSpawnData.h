#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"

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
  using StoneList = std::vector<std::shared_ptr<game::GameStone>>;
  // The queue's blocks come from the recycler: one splash every few moves.
  using Cells = std::deque<game::GameCell*, foundation::memory::RecyclingAllocator<game::GameCell*>>;

  // The inkwells are copied into a spare list.
  InkwellSpawnData(const StoneList& inkwells, Cells cells, int count)
      : inkwells(SpareStones::take()), cells(std::move(cells)), count(count) {
    this->inkwells.assign(inkwells.begin(), inkwells.end());
  }
  ~InkwellSpawnData() override { SpareStones::give(inkwells); }

  // Spare lists with room for a board's inkwells, for a board that has some:
  // its first splash then takes no list, and gives it back into room kept.
  static void keepSpares() {
    constexpr std::size_t SPARES = 2;
    constexpr std::size_t ROOM = 16;
    while (SpareStones::spares() < SPARES) {
      const std::size_t before = SpareStones::spares();
      StoneList list;
      list.reserve(ROOM);
      SpareStones::give(list);
      // The spares are full, or the store is gone.
      if (SpareStones::spares() == before) break;
    }
  }

  StoneList inkwells;
  // Cells are the board's; the table outlives the level's actions.
  Cells cells;
  int count;

 private:
  using SpareStones = foundation::memory::SpareVectors<std::shared_ptr<game::GameStone>, InkwellSpawnData>;
};

}  // namespace vantrel::domain
