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

// Moves a stone's view along its fall path on the display clock. Every
// segment takes one cell's time whatever its length, each cell faster than
// the last up to the top speed, so the view keeps the model's schedule
// (getFallDurationForStone). A straight last leg ends in a short bounce.
// Animators are pooled: borrowObject takes one, the end of the fall gives it
// back.
class FallAnimator : public PooledAnimator<FallAnimator> {
 public:
  static constexpr float CELL_SIZE = 64;
  static constexpr float START_SPEED = 350;
  static constexpr float GRAVITY = 600;
  static constexpr float MAX_SPEED = 1000;
  static constexpr float bounceHeight = 8;
  // Alpha of a stone at the edges of a gap it falls through.
  static constexpr float FALL_THRU_ALPHA = 0.1f;

  // Seconds one cell takes for a stone at its spawn iteration: the speed
  // grows by gravity over each earlier cell of the fall.
  static float getFallDurationForStone(const game::GameStone& stone);
  // The speed of a stone's cells at that spawn iteration, capped at the top speed.
  static float speedForIteration(int spawnIteration);
  static float sqrDistance(float x1, float y1, float x2, float y2);

  // The path's points are copied; the path items stay with their owner.
  // advanceTime is time already played. A one-point path starts from where
  // the view stands.
  void initFall(StoneWrapper* wrapper, const std::vector<std::shared_ptr<game::PathItem>>& path, float advanceTime);
  // Joins the display clock (once).
  void play();
  // More points after the present ones, timed again from the first at the
  // speed initFall fixed; the elapsed time keeps running.
  void continueFall(const std::vector<std::shared_ptr<game::PathItem>>& path);
  float totalTime() const { return _totalTime; }
  float time() const { return _currentTime; }
  StoneWrapper* wrapper() const { return _wrapper; }
  StoneWrapper* getWrapper() const { return _wrapper; }
  bool endsWithBounce() const { return _animateBounce; }
  // Where the bounce points (each -8, 0 or 8).
  float bounceX() const { return _bounceX; }
  float bounceY() const { return _bounceY; }
  // The view at the last point plus the bounce offset for value (0..1).
  void setBounceProgress(float value);

  float progress() const { return _progress; }
  void progress(float value);
  void advanceTime(float time) override;
  void finish() override;

  // One point of the path as the animator times it.
  struct Point {
    int posX = 0, posY = 0;
    float x = 0, y = 0;
    float alpha = 1;
    bool visible = true;
    bool fallThu = false;
    bool teleport = false;
    const game::Direction* teleportIn = nullptr;
    const game::Direction* teleportOut = nullptr;
    float timeStart = 0, duration = 0;
  };
  const std::vector<Point>& points() const { return _points; }

 private:
  void append(const std::vector<std::shared_ptr<game::PathItem>>& path);
  void calcTotalTime();
  void processPoint(float progress);
  void reset();

  StoneWrapper* _wrapper = nullptr;
  std::vector<Point> _points;
  int _curPoint = -1;
  float _progress = 0;
  float _speed = START_SPEED;
  float _gravity = GRAVITY;
  float _currentTime = 0;
  float _totalTime = 0;
  bool _animateTeleport = false;
  bool _animateBounce = false;
  float _bounceX = 0, _bounceY = 0;
};

}  // namespace vantrel::graphics::wrapperAnimators
