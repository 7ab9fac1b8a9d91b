#pragma once

namespace vantrel::game {
class GameStone;
}

namespace vantrel::graphics::wrapperAnimators {

// Moves a stone's view along its fall path. So far only the step timing,
// which the model's schedule (and the headless board) relies on.
class FallAnimator {
 public:
  static constexpr float CELL_SIZE = 64;
  static constexpr float START_SPEED = 350;
  static constexpr float GRAVITY = 600;
  static constexpr float MAX_SPEED = 1000;

  // Seconds the stone needs for one cell at its current fall speed: the
  // speed grows by gravity over each earlier step of the fall.
  static float getFallDurationForStone(const game::GameStone& stone);
};

}  // namespace vantrel::graphics::wrapperAnimators
