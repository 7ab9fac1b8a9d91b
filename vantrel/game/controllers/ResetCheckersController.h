#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// Resets the goal checkers between timeline steps.
class ResetCheckersController : public foundation::Object {
 public:
  ResetCheckersController();
  ~ResetCheckersController() override;
};

}  // namespace vantrel::game::controllers
