#include "inject/reflection/ClassBuilder.h"
#include "vantrel/cycle/CycleFixture.h"

namespace cycletest {

// The whole-level fixture's stand-ins, registered in this executable (the
// builder fixture's generator registers from its header).
INJECT_EXTERNAL_CLASS(WaitingChest, "test.mechanics.WaitingChest", "com.tramlo.vantrel.game.controllers.ChestController",
                      nullptr)
    .ctor<>();

INJECT_EXTERNAL_CLASS(Opponent, "test.mechanics.Opponent",
                      "com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController", nullptr)
    .ctor<>();

INJECT_EXTERNAL_CLASS(CountingMirror, "test.mechanics.CountingMirror",
                      "com.tramlo.vantrel.game.controllers.MirrorController", nullptr)
    .ctor<>();

}  // namespace cycletest
