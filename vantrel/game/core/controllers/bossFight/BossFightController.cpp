#include "vantrel/game/core/controllers/bossFight/BossFightController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::core::controllers::bossFight {

BossFightController::BossFightController() = default;
BossFightController::~BossFightController() = default;

INJECT_EXTERNAL_CLASS(BossFightController, "com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::core::controllers::bossFight
