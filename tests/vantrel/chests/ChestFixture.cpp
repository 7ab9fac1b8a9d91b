#include "vantrel/chests/ChestFixture.h"

#include "inject/reflection/ClassBuilder.h"
// The level fixture's generators register there; this executable needs them too.
#include "vantrel/actions/ActionsFixture.cpp"

namespace chesttest {

INJECT_EXTERNAL_CLASS(ScriptedRandom, "test.chests.ScriptedRandom", "com.tramlo.vantrel.game.generators.RandomGenerator",
                      nullptr)
    .ctor<>();

}  // namespace chesttest
