#include "vantrel/game/cloneField/BossAIControllerClone.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::cloneField {

void BossAIControllerClone::init() {
  BossAIController::init();
  _canExecute = false;
}

INJECT_EXTERNAL_CLASS(BossAIControllerClone, "com.tramlo.vantrel.game.cloneField.BossAIControllerClone",
                      "com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController", nullptr)
    .ctor<>();

}  // namespace vantrel::game::cloneField
