/*
 * Registers ScriptedRandom with the injector as a RandomGenerator built without arguments, so
 * scriptedLevel can map it.
 */
#include "vantrel/chests/ChestFixture.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/actions/ActionsFixture.h"

namespace chesttest {

INJECT_EXTERNAL_CLASS(ScriptedRandom, "test.chests.ScriptedRandom", "com.tramlo.vantrel.game.generators.RandomGenerator",
                      nullptr)
    .ctor<>();

}  // namespace chesttest
