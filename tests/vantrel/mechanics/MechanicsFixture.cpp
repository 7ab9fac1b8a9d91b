#include "inject/reflection/ClassBuilder.h"
#include "vantrel/cycle/CycleFixture.h"

namespace cycletest {

// The whole-level fixture's stand-ins, registered in this executable.
INJECT_EXTERNAL_CLASS(buildertest::TestGenerator, "test.mechanics.TestGenerator",
                      "com.tramlo.vantrel.game.generators.GeneratorContainer",
                      R"({"vars":[{"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
                      R"({"name":"_table","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"}]})")
    .ctor<>()
    .field("_random", &buildertest::TestGenerator::_random)
    .field("_table", &buildertest::TestGenerator::_table);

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
