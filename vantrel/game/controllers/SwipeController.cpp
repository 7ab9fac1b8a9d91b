#include "vantrel/game/controllers/SwipeController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

SwipeController::SwipeController() = default;
SwipeController::~SwipeController() = default;

INJECT_EXTERNAL_CLASS(SwipeController, "com.tramlo.vantrel.game.controllers.SwipeController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
