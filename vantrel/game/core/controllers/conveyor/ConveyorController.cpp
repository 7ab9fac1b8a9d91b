#include "vantrel/game/core/controllers/conveyor/ConveyorController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::core::controllers::conveyor {

ConveyorController::ConveyorController() = default;
ConveyorController::~ConveyorController() = default;

INJECT_EXTERNAL_CLASS(ConveyorController, "com.tramlo.vantrel.game.core.controllers.conveyor.ConveyorController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::core::controllers::conveyor
