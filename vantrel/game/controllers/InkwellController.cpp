#include "vantrel/game/controllers/InkwellController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

InkwellController::~InkwellController() = default;

INJECT_EXTERNAL_CLASS(InkwellController, "com.tramlo.vantrel.game.controllers.InkwellController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
