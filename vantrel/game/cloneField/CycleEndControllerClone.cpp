/*
 * Registers the copy's cycle controller with the injector, built without arguments. Its overrides
 * stand in the header, where cycleEnd answers true whatever the reason.
 */
#include "vantrel/game/cloneField/CycleEndControllerClone.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::cloneField {

CycleEndControllerClone::CycleEndControllerClone() = default;
CycleEndControllerClone::~CycleEndControllerClone() = default;

INJECT_EXTERNAL_CLASS(CycleEndControllerClone, "com.tramlo.vantrel.game.cloneField.CycleEndControllerClone",
                      "com.tramlo.vantrel.game.controllers.CycleEndController", nullptr)
    .ctor<>();

}  // namespace vantrel::game::cloneField
