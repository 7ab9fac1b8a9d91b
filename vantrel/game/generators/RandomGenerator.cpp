#include "vantrel/game/generators/RandomGenerator.h"

#include "inject/reflection/ClassBuilder.h"

#include "foundation/errors/IllegalOperationError.h"
#include "vantrel/game/generators/MathRandomStone.h"

namespace vantrel::game::generators {

// One per level, mapped in the level's injector and injected into its components.
INJECT_EXTERNAL_CLASS(RandomGenerator, "com.tramlo.vantrel.game.generators.RandomGenerator", nullptr, nullptr).ctor<>();

namespace {
MathRandomStone& seeded(const std::unique_ptr<MathRandomStone>& stream, const char* what) {
  if (!stream) throw foundation::errors::IllegalOperationError(std::string("RandomGenerator: ") + what + " is not seeded");
  return *stream;
}
}  // namespace

RandomGenerator::RandomGenerator() = default;
RandomGenerator::~RandomGenerator() = default;

void RandomGenerator::initSeed(std::int32_t seed) {
  _levelSeed = seed;
  seedRandom = std::make_unique<MathRandomStone>(seed);
}

void RandomGenerator::initStonesSeed(std::int32_t seed) { seedStonesRandom = std::make_unique<MathRandomStone>(seed); }

double RandomGenerator::nextDouble() { return seeded(seedRandom, "the game stream").nextDouble(); }

int RandomGenerator::nextInt(int max) { return seeded(seedRandom, "the game stream").nextInt(max); }

int RandomGenerator::nextUInt(int max) { return seeded(seedRandom, "the game stream").nextInt(max); }

int RandomGenerator::nextStoneRandom(int max) { return seeded(seedStonesRandom, "the stone stream").nextInt(max); }

}  // namespace vantrel::game::generators
