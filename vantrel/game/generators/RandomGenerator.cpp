#include "vantrel/game/generators/RandomGenerator.h"

#include "inject/reflection/ClassBuilder.h"

#include "foundation/errors/IllegalOperationError.h"
#include "vantrel/game/generators/MathRandomStone.h"

namespace vantrel::game::generators {

// One per level, mapped in the level's injector and injected into its components.
INJECT_EXTERNAL_CLASS(RandomGenerator, "com.tramlo.vantrel.game.generators.RandomGenerator", nullptr, nullptr).ctor<>();

namespace {
// Out of line, so that the draws keep a frame of their own size.
[[noreturn, gnu::noinline, gnu::cold]] void unseeded(const char* what) {
  throw foundation::errors::IllegalOperationError(std::string("RandomGenerator: ") + what + " is not seeded");
}

MathRandomStone& seeded(const std::unique_ptr<MathRandomStone>& stream, const char* what) {
  if (!stream) unseeded(what);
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

// The streams are never a derived class: their draws inline.
double RandomGenerator::nextDouble() { return seeded(seedRandom, "the game stream").drawDouble(); }

int RandomGenerator::nextInt(int max) { return seeded(seedRandom, "the game stream").drawInt(max); }

int RandomGenerator::nextUInt(int max) { return seeded(seedRandom, "the game stream").drawInt(max); }

int RandomGenerator::nextStoneRandom(int max) { return seeded(seedStonesRandom, "the stone stream").drawInt(max); }

}  // namespace vantrel::game::generators
