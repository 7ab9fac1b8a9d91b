/*
 * Registers the three test doubles for injection, each under a test class name of its own and with
 * its default constructor, so that the mappings a Level sets up can create them.
 */
#include "vantrel/cycle/CycleFixture.h"

#include "inject/reflection/ClassBuilder.h"

namespace cycletest {

INJECT_EXTERNAL_CLASS(WaitingChest, "test.cycle.WaitingChest", "com.tramlo.vantrel.game.controllers.ChestController",
                      nullptr)
    .ctor<>();

INJECT_EXTERNAL_CLASS(Opponent, "test.cycle.Opponent",
                      "com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController", nullptr)
    .ctor<>();

INJECT_EXTERNAL_CLASS(CountingMirror, "test.cycle.CountingMirror", "com.tramlo.vantrel.game.controllers.MirrorController",
                      nullptr)
    .ctor<>();

}  // namespace cycletest
