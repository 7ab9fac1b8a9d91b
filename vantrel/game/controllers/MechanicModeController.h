#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// Switches the level's mechanics between their modes.
class MechanicModeController : public foundation::Object {
 public:
  MechanicModeController();
  ~MechanicModeController() override;
};

}  // namespace vantrel::game::controllers
