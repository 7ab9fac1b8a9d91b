#include "vantrel/game/controllers/FallStonesOnStartController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

FallStonesOnStartController::FallStonesOnStartController() = default;
FallStonesOnStartController::~FallStonesOnStartController() = default;

INJECT_EXTERNAL_CLASS(FallStonesOnStartController, "com.tramlo.vantrel.game.controllers.FallStonesOnStartController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
