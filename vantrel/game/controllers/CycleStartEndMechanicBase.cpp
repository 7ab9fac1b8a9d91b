/*
 * Carries one flag from cycle start to cycle end: the start step raises it, doExecuteCycleEnd()
 * reports it whatever the reason or level state, and the end step lowers it and calls the
 * subclass.
 */
#include "vantrel/game/controllers/CycleStartEndMechanicBase.h"

#include "display/errors/AbstractMethodError.h"
#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

CycleStartEndMechanicBase::CycleStartEndMechanicBase() = default;
CycleStartEndMechanicBase::~CycleStartEndMechanicBase() = default;

bool CycleStartEndMechanicBase::doExecuteCycleStart(int mode, int levelState) {
  // Mode 1 at level state 0 passes once _canExecute is set; mode 2, or level state 1, does not.
  return levelState == 0 && _canExecute && (mode == 0 || mode == 1);
}

void CycleStartEndMechanicBase::executeCycleStartMechanic() { _executeCycleEnd = true; }

bool CycleStartEndMechanicBase::doExecuteCycleEnd(const std::string&, int) { return _executeCycleEnd; }

std::string CycleStartEndMechanicBase::executeCycleEndMechanic() {
  // Lowered before the override runs, so an override may raise it again for another pass.
  _executeCycleEnd = false;
  return internalExecuteCycleEndMechanic();
}

void CycleStartEndMechanicBase::cameraWasChanged() { _executeCycleEnd = false; }

std::string CycleStartEndMechanicBase::internalExecuteCycleEndMechanic() {
  throw lumen::errors::AbstractMethodError("Override internalExecuteCycleEndMechanic");
}

INJECT_EXTERNAL_CLASS(CycleStartEndMechanicBase, "com.tramlo.vantrel.game.controllers.CycleStartEndMechanicBase",
                      nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::controllers
