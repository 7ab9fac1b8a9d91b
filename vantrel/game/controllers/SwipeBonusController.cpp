#include "vantrel/game/controllers/SwipeBonusController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

SwipeBonusController::SwipeBonusController() = default;
SwipeBonusController::~SwipeBonusController() = default;

INJECT_EXTERNAL_CLASS(SwipeBonusController, "com.tramlo.vantrel.game.controllers.SwipeBonusController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
