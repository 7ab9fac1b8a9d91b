#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// Runs the cycle-start and cycle-end mechanics of a move.
class CycleEndController : public foundation::Object {
 public:
  CycleEndController();
  ~CycleEndController() override;
};

}  // namespace vantrel::game::controllers
