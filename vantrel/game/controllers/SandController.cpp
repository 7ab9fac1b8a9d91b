#include "vantrel/game/controllers/SandController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

SandController::~SandController() = default;

INJECT_EXTERNAL_CLASS(SandController, "com.tramlo.vantrel.game.controllers.SandController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
