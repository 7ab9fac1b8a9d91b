#include "vantrel/game/controllers/CycleEndController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

CycleEndController::CycleEndController() = default;
CycleEndController::~CycleEndController() = default;

INJECT_EXTERNAL_CLASS(CycleEndController, "com.tramlo.vantrel.game.controllers.CycleEndController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
