#pragma once

namespace vantrel::game {

class GameCell;

// A board whose cells can be looked up by position: what the stone rules
// need of a board copy when they move their state onto it.
class ICellLookup {
 public:
  virtual ~ICellLookup() = default;
  // Null for a negative position or one outside the table.
  virtual GameCell* getCell(int x, int y) const = 0;
};

}  // namespace vantrel::game
