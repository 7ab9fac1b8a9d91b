#include "vantrel/graphics/wrapperAnimators/FallAnimator.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::graphics::wrapperAnimators {

float FallAnimator::getFallDurationForStone(const game::GameStone& stone) {
  float speed = START_SPEED;
  // Past the top speed every step takes the same time, so stop counting.
  for (int i = 1; i < stone.spawnIteration && speed <= MAX_SPEED; ++i) speed += GRAVITY * (CELL_SIZE / speed);
  if (speed > MAX_SPEED) return CELL_SIZE / MAX_SPEED;
  return CELL_SIZE / speed;
}

}  // namespace vantrel::graphics::wrapperAnimators
