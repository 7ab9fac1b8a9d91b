#include "vantrel/game/stoneGenerators/BonusGenerator.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::stoneGenerators {

BonusGenerator::BonusGenerator() = default;
BonusGenerator::~BonusGenerator() = default;

INJECT_EXTERNAL_CLASS(BonusGenerator, "com.tramlo.vantrel.game.stoneGenerators.BonusGenerator", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::stoneGenerators
