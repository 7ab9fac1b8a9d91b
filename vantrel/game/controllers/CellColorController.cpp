#include "vantrel/game/controllers/CellColorController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

CellColorController::CellColorController() = default;
CellColorController::~CellColorController() = default;

INJECT_EXTERNAL_CLASS(CellColorController, "com.tramlo.vantrel.game.controllers.CellColorController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
