/*
 * Registers the copy's ease controller with the injector, built without arguments; its cycle end
 * check in the header answers false for every level state.
 */
#include "vantrel/game/cloneField/EaseControllerClone.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::cloneField {

EaseControllerClone::EaseControllerClone() = default;
EaseControllerClone::~EaseControllerClone() = default;

INJECT_EXTERNAL_CLASS(EaseControllerClone, "com.tramlo.vantrel.game.cloneField.EaseControllerClone",
                      "com.tramlo.vantrel.game.controllers.EaseController", nullptr)
    .ctor<>();

}  // namespace vantrel::game::cloneField
