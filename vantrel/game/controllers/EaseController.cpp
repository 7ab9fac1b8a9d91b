#include "vantrel/game/controllers/EaseController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

EaseController::EaseController() = default;
EaseController::~EaseController() = default;

INJECT_EXTERNAL_CLASS(EaseController, "com.tramlo.vantrel.game.controllers.EaseController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
