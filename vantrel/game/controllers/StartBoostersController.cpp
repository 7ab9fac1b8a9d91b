#include "vantrel/game/controllers/StartBoostersController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

StartBoostersController::StartBoostersController() = default;
StartBoostersController::~StartBoostersController() = default;

INJECT_EXTERNAL_CLASS(StartBoostersController, "com.tramlo.vantrel.game.controllers.StartBoostersController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
