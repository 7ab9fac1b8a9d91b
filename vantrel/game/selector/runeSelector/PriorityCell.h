#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class GameCell;
}

namespace vantrel::game::selector::runeSelector {

// A cell with its place on a fall path towards a rune exit. The cell is a
// back reference; the table owns it.
class PriorityCell : public foundation::Object {
 public:
  PriorityCell() = default;
  PriorityCell(GameCell* cell, int priority) : cell(cell), priority(priority) {}

  GameCell* cell = nullptr;
  int priority = 0;
};

}  // namespace vantrel::game::selector::runeSelector
