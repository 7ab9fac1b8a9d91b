#pragma once
#include <array>
#include <memory>

#include "foundation/geom/Point.h"
#include "vantrel/graphics/wrapperAnimators/BezierAnimator.h"
#include "vantrel/graphics/wrapperAnimators/PooledAnimator.h"

namespace vantrel::graphics {
class StoneWrapper;
}

namespace vantrel::graphics::wrapperAnimators {

// Swirls a stone's view about twice round the board's centre on a jittered
// ring while the board is shuffled, along the smooth spline through the
// ring's points, shrinking it to `scale` over the first 30 % and turning it
// along its way; the shuffle's way back then takes it home. Interrupted,
// the view goes straight to its cell. Pooled: a warm animator reuses its
// spline's storage.
class ShuffleAnimator : public PooledAnimator<ShuffleAnimator> {
 public:
  static constexpr float SHUFFLE_RADIUS = 50;
  static constexpr float DURATION = 1.3f;
  static constexpr float MAX_DELAY = 0.2f;
  static constexpr std::size_t MAX_POINTS = 32;

  // A uniform fraction in [0, 1) from the swirl's own source.
  static float randomFraction();

  // The swirl starts where the view is and ends on the ring; `home` is the
  // centre of the stone's (new) cell, where an interrupted swirl leaves it.
  void init(StoneWrapper* wrapper, const foundation::geom::Point& centerPoint, const foundation::geom::Point& home,
            float scale);
  // Turns the view along its path, from startRotation (radians).
  void alignRotation(bool value, float startRotation = 0);
  // Makes itself the view's current animator and joins the display clock;
  // the swirl waits `delay` seconds, then runs DURATION eased out.
  void play(float delay);
  // 0 to 1 along the swirl.
  void progress(float value);
  float progress() const { return _progress; }
  std::size_t pointCount() const { return _pointCount; }
  const foundation::geom::Point& point(std::size_t i) const { return _points[i]; }

  void advanceTime(float time) override;
  void finish() override;

 private:
  void calculateBezierPoints(const foundation::geom::Point& centerPoint, const foundation::geom::Point& startPoint);
  foundation::geom::Point pointAt(float share);

  StoneWrapper* _wrapper = nullptr;
  std::array<foundation::geom::Point, MAX_POINTS> _points{};
  std::size_t _pointCount = 0;
  // The spline through the points; it moves nothing itself.
  BezierAnimator _path{nullptr};
  BezierAnimator::Points _knots;
  foundation::geom::Point _home;
  foundation::geom::Point _last;
  float _scale = 1;
  float _progress = 0;
  float _time = 0;
  float _delay = 0;
  float _startRotation = 0;
  bool _alignRotation = false;
};

}  // namespace vantrel::graphics::wrapperAnimators
