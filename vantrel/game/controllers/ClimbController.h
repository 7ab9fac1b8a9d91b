#pragma once
#include <utility>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class GameCell;
}

namespace vantrel::game::controllers {

// Stands in for the climbing stones mechanic: its operations do nothing yet; the
// notes say what each is for.
class ClimbController : public foundation::Object {
 public:
  ClimbController();
  ~ClimbController() override;
  // Prepares the climbs from the board as placed.
  virtual void setupSource() {}
  // Every active climb cell and every cell of its area, each with the climb
  // cell it belongs to; kept in insertion order so that walks are repeatable.
  using CellMap = std::vector<std::pair<GameCell*, GameCell*>>;
  virtual const CellMap& cells() const { return _cells; }

 protected:
  CellMap _cells;
};

}  // namespace vantrel::game::controllers
