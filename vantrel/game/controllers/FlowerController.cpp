#include "vantrel/game/controllers/FlowerController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

FlowerController::~FlowerController() = default;

INJECT_EXTERNAL_CLASS(FlowerController, "com.tramlo.vantrel.game.controllers.FlowerController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
