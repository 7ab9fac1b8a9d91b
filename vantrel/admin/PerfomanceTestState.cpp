/*
 * Takes the state's name from M3StatesList and registers the class with the injector by name, with
 * GameState as its base.
 */
#include "vantrel/admin/PerfomanceTestState.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/state/M3StatesList.h"

namespace vantrel::admin {

std::string PerfomanceTestState::stateName() const { return state::M3StatesList::PERFOMANCE_TEST; }

INJECT_CLASS(PerfomanceTestState, "com.tramlo.vantrel.admin.PerfomanceTestState", "com.tramlo.vantrel.state.GameState",
             nullptr)
    .ctor<>();

}  // namespace vantrel::admin
