#include "vantrel/actions/ActionsFixture.h"

#include "inject/reflection/ClassBuilder.h"
// The builder tests' generator registers there; this executable needs it too.
#include "vantrel/builder/BuilderFixture.cpp"

namespace actionstest {

INJECT_EXTERNAL_CLASS(
    PurpleGenerator, "test.actions.PurpleGenerator", "test.builder.TestGenerator",
    R"({"vars":[{"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
    R"({"name":"_table","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"}]})")
    .ctor<>()
    .field("_random", &PurpleGenerator::_random)
    .field("_table", &PurpleGenerator::_table);

}  // namespace actionstest
