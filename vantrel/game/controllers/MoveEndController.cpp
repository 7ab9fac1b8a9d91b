#include "vantrel/game/controllers/MoveEndController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

MoveEndController::MoveEndController() = default;
MoveEndController::~MoveEndController() = default;

INJECT_EXTERNAL_CLASS(MoveEndController, "com.tramlo.vantrel.game.controllers.MoveEndController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
