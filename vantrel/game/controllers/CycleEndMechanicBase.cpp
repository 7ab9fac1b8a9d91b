/*
 * Gates a cycle-end step with two flags: it is permitted while _executed is false and canExecute()
 * is true. Running it passes straight to the subclass's override, and reset() opens the gate
 * again.
 */
#include "vantrel/game/controllers/CycleEndMechanicBase.h"

#include "display/errors/AbstractMethodError.h"
#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

CycleEndMechanicBase::CycleEndMechanicBase() = default;
CycleEndMechanicBase::~CycleEndMechanicBase() = default;

bool CycleEndMechanicBase::permitExecute(int) { return !_executed && canExecute(); }

bool CycleEndMechanicBase::doExecuteCycleEnd(const std::string&, int levelState) { return permitExecute(levelState); }

// Leaves _executed as it is, so an override that must not run twice calls markExecuted() itself.
std::string CycleEndMechanicBase::executeCycleEndMechanic() { return internalExecuteCycleEndMechanic(); }

// Uses up the turn even if the step never ran.
void CycleEndMechanicBase::cameraWasChanged() { markExecuted(); }

void CycleEndMechanicBase::reset() { _executed = false; }

void CycleEndMechanicBase::markExecuted() { _executed = true; }

std::string CycleEndMechanicBase::internalExecuteCycleEndMechanic() {
  throw lumen::errors::AbstractMethodError("Override internalExecuteCycleEndMechanic");
}

INJECT_EXTERNAL_CLASS(CycleEndMechanicBase, "com.tramlo.vantrel.game.controllers.CycleEndMechanicBase", nullptr,
                      nullptr)
    .ctor<>();

}  // namespace vantrel::game::controllers
