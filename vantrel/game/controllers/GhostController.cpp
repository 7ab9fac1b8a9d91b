#include "vantrel/game/controllers/GhostController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

GhostController::GhostController() = default;
GhostController::~GhostController() = default;

INJECT_EXTERNAL_CLASS(GhostController, "com.tramlo.vantrel.game.controllers.GhostController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
