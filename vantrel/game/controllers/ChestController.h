#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class CellColor;
class Explosion;
}  // namespace vantrel::game
namespace vantrel::game::selector {
class SelectType;
}

namespace vantrel::game::controllers {

// Chests of the level, as the board sets them up.
class ChestController : public foundation::Object {
 public:
  ~ChestController() override;

  // Resets every chest in the active area that has a drop.
  virtual void setLevel() {}
  // An explosion hit a chest or a stone next to one.
  virtual void update(Explosion& /*explosion*/) {}
  // Gives a drop to every chest on the board that has none.
  virtual void updateChests() {}
  // Whether a chest in the selected part of the board can still drop the colour.
  virtual bool haveCellColor(const CellColor* /*cellColor*/, const selector::SelectType* /*selectType*/) const {
    return false;
  }
  // A chest is about to open; the level cannot end before it has.
  virtual bool isWaitedChest() const { return false; }
};

}  // namespace vantrel::game::controllers
