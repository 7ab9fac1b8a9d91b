#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// Explosions that wait for a later step.
class DelayedExploderController : public foundation::Object {
 public:
  DelayedExploderController();
  ~DelayedExploderController() override;
};

}  // namespace vantrel::game::controllers
