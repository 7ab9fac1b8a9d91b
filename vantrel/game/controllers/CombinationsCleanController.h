#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// Clears the ready matches during a cycle.
class CombinationsCleanController : public foundation::Object {
 public:
  CombinationsCleanController();
  ~CombinationsCleanController() override;
};

}  // namespace vantrel::game::controllers
