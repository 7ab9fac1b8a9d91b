#include "vantrel/game/controllers/HornController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

HornController::~HornController() = default;

INJECT_EXTERNAL_CLASS(HornController, "com.tramlo.vantrel.game.controllers.HornController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
