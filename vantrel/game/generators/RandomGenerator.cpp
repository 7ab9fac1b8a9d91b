#include "vantrel/game/generators/RandomGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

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

void RandomGenerator::nextDoubles(double* out, std::size_t count) {
  if (typeid(*this) != typeid(RandomGenerator)) {
    IRandomSource::nextDoubles(out, count);
    return;
  }
  MathRandomStone& stream = seeded(seedRandom, "the game stream");
#ifdef M3_DRAWS_CHECK
  // The test build draws the same again one at a time, from a copy.
  static thread_local MathRandomStone copy(1);
  copy.applyFrom(stream);
  stream.drawDoubles(out, count);
  for (std::size_t i = 0; i < count; ++i)
    if (copy.drawDouble() != out[i]) {
      std::fprintf(stderr, "random stream: draw %zu of %zu taken at once differs\n", i, count);
      std::abort();
    }
  if (copy.getMti() != stream.getMti()) {
    std::fprintf(stderr, "random stream: draws taken at once left the stream elsewhere\n");
    std::abort();
  }
#else
  stream.drawDoubles(out, count);
#endif
}

int RandomGenerator::nextInt(int max) { return seeded(seedRandom, "the game stream").drawInt(max); }

int RandomGenerator::nextUInt(int max) { return seeded(seedRandom, "the game stream").drawInt(max); }

int RandomGenerator::nextStoneRandom(int max) { return seeded(seedStonesRandom, "the stone stream").drawInt(max); }

}  // namespace vantrel::game::generators
