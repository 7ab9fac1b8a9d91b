#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// Chests of the level, as the board sets them up.
class ChestController : public foundation::Object {
 public:
  ~ChestController() override;

  // Resets every chest in the active area that has a drop.
  virtual void setLevel() = 0;
  // Gives a drop to every chest on the board that has none.
  virtual void updateChests() = 0;
};

}  // namespace vantrel::game::controllers
