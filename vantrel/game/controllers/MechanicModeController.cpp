#include "vantrel/game/controllers/MechanicModeController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

MechanicModeController::MechanicModeController() = default;
MechanicModeController::~MechanicModeController() = default;

INJECT_EXTERNAL_CLASS(MechanicModeController, "com.tramlo.vantrel.game.controllers.MechanicModeController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
