#include "vantrel/game/stoneGenerators/StoneGenerator.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"
#include "vantrel/game/generators/RandomGenerator.h"

namespace vantrel::game::stoneGenerators {

StoneGenerator::StoneGenerator() = default;
StoneGenerator::~StoneGenerator() = default;

void StoneGenerator::initialize(std::int32_t seed) {
  std::int32_t stonesSeed = seed;
  if (_builderDO && _builderDO->balanceData && _builderDO->balanceData->stones &&
      _builderDO->balanceData->stones->random != 0)
    stonesSeed = _builderDO->balanceData->stones->random;
  if (_random) _random->initStonesSeed(stonesSeed);
}

INJECT_CLASS(StoneGenerator, "com.tramlo.vantrel.game.stoneGenerators.StoneGenerator", nullptr,
    R"({"vars":[{"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
    R"({"name":"_builderDO","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"}]})")
    .ctor<>()
    .field("_random", &StoneGenerator::_random)
    .field("_builderDO", &StoneGenerator::_builderDO);

}  // namespace vantrel::game::stoneGenerators
