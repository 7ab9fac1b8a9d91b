#pragma once
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"

namespace vantrel::game::cloneField {

// The opponent inside the headless board copy: the level still counts as an
// opponent level with both goal lists, but no turn logic and no progress
// split run there.
class BossAIControllerClone : public core::controllers::bossFight::BossAIController {
 public:
  void init() override;
  void userMarchAction() override {}
  void bossDamage(Explosion* /*explosion*/) override {}
  void update() override {}
};

}  // namespace vantrel::game::cloneField
