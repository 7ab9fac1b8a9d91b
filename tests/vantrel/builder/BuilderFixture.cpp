/*
 * Registers TestGenerator for injection with its base class, its default constructor and the two
 * fields it deals from, _random and _table, which must be set before it is asked for stones.
 */
#include "vantrel/builder/BuilderFixture.h"

#include "inject/reflection/ClassBuilder.h"

namespace buildertest {

INJECT_EXTERNAL_CLASS(TestGenerator, "test.builder.TestGenerator", "com.tramlo.vantrel.game.generators.GeneratorContainer",
    R"({"vars":[{"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
    R"({"name":"_table","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"}]})")
    .ctor<>()
    .field("_random", &TestGenerator::_random)
    .field("_table", &TestGenerator::_table);

}  // namespace buildertest
