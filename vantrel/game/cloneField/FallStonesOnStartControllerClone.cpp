/*
 * Registers the copy's start fall controller with the injector, built without arguments. Its one
 * behaviour stands in the header: the game start check answers false, so the mechanic is declined.
 */
#include "vantrel/game/cloneField/FallStonesOnStartControllerClone.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::cloneField {

FallStonesOnStartControllerClone::FallStonesOnStartControllerClone() = default;
FallStonesOnStartControllerClone::~FallStonesOnStartControllerClone() = default;

INJECT_EXTERNAL_CLASS(FallStonesOnStartControllerClone, "com.tramlo.vantrel.game.cloneField.FallStonesOnStartControllerClone",
                      "com.tramlo.vantrel.game.controllers.FallStonesOnStartController", nullptr)
    .ctor<>();

}  // namespace vantrel::game::cloneField
