#include "vantrel/game/controllers/ChestController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

ChestController::~ChestController() = default;

INJECT_EXTERNAL_CLASS(ChestController, "com.tramlo.vantrel.game.controllers.ChestController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
