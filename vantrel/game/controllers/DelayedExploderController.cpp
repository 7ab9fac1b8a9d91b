#include "vantrel/game/controllers/DelayedExploderController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

DelayedExploderController::DelayedExploderController() = default;
DelayedExploderController::~DelayedExploderController() = default;

INJECT_EXTERNAL_CLASS(DelayedExploderController, "com.tramlo.vantrel.game.controllers.DelayedExploderController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
