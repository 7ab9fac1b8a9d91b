#include "vantrel/game/core/controllers/bossFight/BossFightController.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/requirements/LevelRequirement.h"

namespace vantrel::game::core::controllers::bossFight {

BossFightController::BossFightController() = default;
BossFightController::~BossFightController() = default;

const BossFightController::GoalList& BossFightController::active() const {
  static const GoalList none;
  return none;
}

INJECT_EXTERNAL_CLASS(BossFightController, "com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::core::controllers::bossFight
