#include "vantrel/game/controllers/ClimbController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

ClimbController::ClimbController() = default;
ClimbController::~ClimbController() = default;

INJECT_EXTERNAL_CLASS(ClimbController, "com.tramlo.vantrel.game.controllers.ClimbController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
