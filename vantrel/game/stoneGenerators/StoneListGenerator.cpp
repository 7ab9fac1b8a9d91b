#include "vantrel/game/stoneGenerators/StoneListGenerator.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::stoneGenerators {

StoneListGenerator::StoneListGenerator() = default;
StoneListGenerator::~StoneListGenerator() = default;

INJECT_EXTERNAL_CLASS(StoneListGenerator, "com.tramlo.vantrel.game.stoneGenerators.StoneListGenerator", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::stoneGenerators
