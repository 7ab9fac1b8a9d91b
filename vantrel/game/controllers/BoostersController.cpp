#include "vantrel/game/controllers/BoostersController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

BoostersController::BoostersController() = default;
BoostersController::~BoostersController() = default;

INJECT_EXTERNAL_CLASS(BoostersController, "com.tramlo.vantrel.game.controllers.BoostersController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
