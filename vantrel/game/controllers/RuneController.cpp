#include "vantrel/game/controllers/RuneController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

RuneController::RuneController() = default;
RuneController::~RuneController() = default;

INJECT_EXTERNAL_CLASS(RuneController, "com.tramlo.vantrel.game.controllers.RuneController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
