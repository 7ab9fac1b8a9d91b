#include "vantrel/game/CloneStonePathFinder.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/FieldBuilderDO.h"

namespace vantrel::game {

CloneStonePathFinder::CloneStonePathFinder() = default;
CloneStonePathFinder::~CloneStonePathFinder() = default;

bool CloneStonePathFinder::doExecuteCycleEnd(const std::string&, int) { return false; }
std::string CloneStonePathFinder::executeCycleEndMechanic() { return "NONE"; }

INJECT_CLASS(CloneStonePathFinder, "com.tramlo.vantrel.game.CloneStonePathFinder",
             "com.tramlo.vantrel.game.StepStonePathFinder",
             R"({"vars":[)"
             R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
             R"({"name":"_generator","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.GeneratorContainer"},)"
             R"({"name":"_fieldBuilderDo","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"}]})")
    .ctor<>()
    .field("_random", &CloneStonePathFinder::_random)
    .field("_generator", &CloneStonePathFinder::_generator)
    .field("_fieldBuilderDo", &CloneStonePathFinder::_fieldBuilderDo);

}  // namespace vantrel::game
