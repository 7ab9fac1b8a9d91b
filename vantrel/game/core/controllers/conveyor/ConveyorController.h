#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::core::controllers::conveyor {

// Stands in for the conveyor mechanic: its operations do nothing yet; the
// notes say what each is for.
class ConveyorController : public foundation::Object {
 public:
  ConveyorController();
  ~ConveyorController() override;
  // Builds the conveyors from the board as placed.
  virtual void setupSource() {}
  virtual void update(Explosion& /*explosion*/) {}
};

}  // namespace vantrel::game::core::controllers::conveyor
