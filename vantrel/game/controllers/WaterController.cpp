#include "vantrel/game/controllers/WaterController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

WaterController::~WaterController() = default;

INJECT_EXTERNAL_CLASS(WaterController, "com.tramlo.vantrel.game.controllers.WaterController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
