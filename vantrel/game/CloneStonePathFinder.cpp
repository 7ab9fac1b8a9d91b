#include "vantrel/game/CloneStonePathFinder.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/generators/RandomGenerator.h"
#if __has_include("vantrel/FieldBuilderDO.h")
#define M3_FALL_HAS_BUILDER_DO 1
#include "vantrel/FieldBuilderDO.h"
#endif

namespace vantrel::game {

CloneStonePathFinder::CloneStonePathFinder() = default;
CloneStonePathFinder::~CloneStonePathFinder() = default;

bool CloneStonePathFinder::doExecuteCycleEnd(const std::string&, int) { return false; }
std::string CloneStonePathFinder::executeCycleEndMechanic() { return "NONE"; }

#ifdef M3_FALL_HAS_BUILDER_DO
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
#else
INJECT_CLASS(CloneStonePathFinder, "com.tramlo.vantrel.game.CloneStonePathFinder",
             "com.tramlo.vantrel.game.StepStonePathFinder",
             R"({"vars":[)"
             R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
             R"({"name":"_generator","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.GeneratorContainer"}]})")
    .ctor<>()
    .field("_random", &CloneStonePathFinder::_random)
    .field("_generator", &CloneStonePathFinder::_generator);
#endif

}  // namespace vantrel::game
