#pragma once
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"

namespace vantrel::game::cloneField {

// Stands in for the copy's computer-opponent controller: the copy plays no
// opponent turns.
class BossAIControllerClone : public core::controllers::bossFight::BossAIController {
 public:
  BossAIControllerClone();
  ~BossAIControllerClone() override;
};

}  // namespace vantrel::game::cloneField
