/*
 * Registers the base checker under its external class name, which the derived checkers give as
 * their base in their own registration; its behaviour is the inline defaults of the header.
 */
#include "vantrel/game/core/controllers/conveyor/activation/ConveyorBaseActivationChecker.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::core::controllers::conveyor::activation {

ConveyorBaseActivationChecker::ConveyorBaseActivationChecker() = default;
ConveyorBaseActivationChecker::~ConveyorBaseActivationChecker() = default;

INJECT_EXTERNAL_CLASS(ConveyorBaseActivationChecker,
             "com.tramlo.vantrel.game.core.controllers.conveyor.activation.ConveyorBaseActivationChecker", nullptr,
             nullptr)
    .ctor<>();

}  // namespace vantrel::game::core::controllers::conveyor::activation
