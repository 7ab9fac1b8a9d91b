#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "foundation/Object.h"
#include "foundation/misc/IRandomSource.h"

namespace vantrel::game::generators {

class MathRandomStone;

// The level's two seeded streams: the game stream for every random decision
// of play, and the stone stream for the kinds of new stones only, so that a
// level can fix its stone sequence apart from the rest of the play.
class RandomGenerator : public foundation::Object, public vantrel::misc::IRandomSource {
 public:
  RandomGenerator();
  ~RandomGenerator() override;


  // Each replaces its stream by a new one seeded with `seed` (0 takes the clock).
  virtual void initSeed(std::int32_t seed);
  virtual void initStonesSeed(std::int32_t seed);
  // Game stream.
  double nextDouble() override;
  int nextInt(int max) override;
  // The game stream's draws in a row; a derived generator's own nextDouble
  // is asked each time.
  void nextDoubles(double* out, std::size_t count) override;
  virtual int nextUInt(int max);
  // Stone stream.
  virtual int nextStoneRandom(int max);
  // The seed of the last initSeed: mechanics that draw set-up choices on a
  // stream of their own seed it with this.
  std::int32_t levelSeed() const { return _levelSeed; }

  // None until seeded. Drawing from an unseeded stream throws
  // IllegalOperationError.
  std::unique_ptr<MathRandomStone> seedRandom;
  std::unique_ptr<MathRandomStone> seedStonesRandom;

 private:
  std::int32_t _levelSeed = 0;
};

}  // namespace vantrel::game::generators
