#pragma once
#include <memory>
#include <vector>

#include "vantrel/graphics/wrapperAnimators/PooledAnimator.h"

namespace vantrel::game {
class Direction;
class GameStone;
class PathItem;
}  // namespace vantrel::game

namespace vantrel::graphics {
class StoneWrapper;
}

namespace vantrel::graphics::wrapperAnimators {

// Moves a stone's view along its fall path on the display clock, one cell
// after another, each faster than the last until the top speed. Animators
// are pooled: borrowObject takes one, the end of the fall gives it back.
class FallAnimator : public PooledAnimator<FallAnimator> {
 public:
  static constexpr float CELL_SIZE = 64;
  static constexpr float START_SPEED = 350;
  static constexpr float GRAVITY = 600;
  static constexpr float MAX_SPEED = 1000;

  // Seconds the stone needs for one cell at its current fall speed: the
  // speed grows by gravity over each earlier step of the fall.
  static float getFallDurationForStone(const game::GameStone& stone);

  // The path's points are copied: the path items go back to their pool when
  // the view action ends. advanceTime is time already played.
  void initFall(StoneWrapper* wrapper, const std::vector<std::shared_ptr<game::PathItem>>& path, float advanceTime);
  // Joins the display clock (once).
  void play();
  // More steps after the present ones; the total time grows.
  void continueFall(const std::vector<std::shared_ptr<game::PathItem>>& path);
  float totalTime() const { return _totalTime; }
  float time() const { return _time; }
  StoneWrapper* wrapper() const { return _wrapper; }

  void advanceTime(float time) override;
  void finish() override;

 private:
  struct Step {
    float x, y;
    bool visible;
    bool teleport;
    const game::Direction* teleportIn;
    const game::Direction* teleportOut;
    int posX, posY;
    float start, duration;
  };
  void append(const std::vector<std::shared_ptr<game::PathItem>>& path);
  void showAt(float time);

  StoneWrapper* _wrapper = nullptr;
  std::vector<Step> _steps;
  float _speed = START_SPEED;
  float _totalTime = 0;
  float _time = 0;
  int _teleportStep = -1;
};

}  // namespace vantrel::graphics::wrapperAnimators
