#include "vantrel/game/controllers/ResetCheckersController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

ResetCheckersController::ResetCheckersController() = default;
ResetCheckersController::~ResetCheckersController() = default;

INJECT_EXTERNAL_CLASS(ResetCheckersController, "com.tramlo.vantrel.game.controllers.ResetCheckersController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
