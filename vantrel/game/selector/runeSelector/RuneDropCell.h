#pragma once
#include <memory>
#include <unordered_set>
#include <vector>

#include "foundation/Object.h"
#include "vantrel/misc/sort/PriorityCellSorter.h"

namespace vantrel::game {
class Direction;
class GameCell;
class GameField;
class GameStone;
namespace generators {
class RandomGenerator;
}
}  // namespace vantrel::game

namespace vantrel::game::selector::runeSelector {

class PriorityCell;

// Chooses which of a chest's candidate stones turn into runes: stones on drop
// arrows first, then stones from which a rune falls to a rune exit, the
// farthest up a fall path first. Equal distances are ordered by the level's
// random stream.
class RuneDropCell : public foundation::Object {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  using PriorityList = std::vector<std::shared_ptr<PriorityCell>>;

  // Both are back references that outlive the instance.
  RuneDropCell(GameField* field, generators::RandomGenerator* random);
  ~RuneDropCell() override;

  // Appends the chosen stones to highPriority; stones chosen from a path
  // leave regular or bonus.
  virtual void selectHightPriority(StoneList& highPriority, StoneList& regular, StoneList& bonus, int maxCount);
  virtual void runeStonesSelector(StoneList& highPriority, const StoneList& stones);
  virtual void select(const PriorityList& cellsPriority, StoneList& highPriority, StoneList& fromStones,
                      int maxCount);
  virtual bool availableSelect(GameCell* nearCell, const Direction* direction);
  // Fills the reused path with the cells upstream of the cell, nearest first.
  virtual void getPath(GameCell* cell);
  virtual bool activeField(GameCell* cell);

  const std::vector<GameCell*>& path() const { return _path; }

 private:
  GameField* _field;
  vantrel::misc::sort::PriorityCellSorter _prioritySorter;
  std::vector<GameCell*> _path;
  // Cells the current walk entered, on the path or outside the active area.
  std::unordered_set<const GameCell*> _passed;
};

}  // namespace vantrel::game::selector::runeSelector
