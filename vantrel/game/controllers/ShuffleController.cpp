#include "vantrel/game/controllers/ShuffleController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

ShuffleController::ShuffleController() = default;
ShuffleController::~ShuffleController() = default;

INJECT_EXTERNAL_CLASS(ShuffleController, "com.tramlo.vantrel.game.controllers.ShuffleController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
