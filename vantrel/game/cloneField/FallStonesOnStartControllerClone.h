#pragma once
#include "vantrel/game/controllers/FallStonesOnStartController.h"

namespace vantrel::game::cloneField {

// No start fall on the copy.
class FallStonesOnStartControllerClone : public controllers::FallStonesOnStartController {
 public:
  FallStonesOnStartControllerClone();
  ~FallStonesOnStartControllerClone() override;

  bool doExecuteGameStart() override { return false; }
};

}  // namespace vantrel::game::cloneField
