#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "foundation/geom/Point.h"

namespace lumen::display {
class DisplayObject;
}
namespace tween {
class TweenVars;
}

namespace vantrel::graphics::wrapperAnimators {

// Moves a display object along the smooth cubic spline through its knots;
// a tween drives `progress` from 0 to 1 (and may tween alpha and scale
// with it). Flights, waves and the shuffle are built on it.
class BezierAnimator : public foundation::Object {
 public:
  using Points = std::vector<foundation::geom::Point>;

  explicit BezierAnimator(lumen::display::DisplayObject* object, const Points* bezierPoints = nullptr);
  ~BezierAnimator() override;

  // At least two knots.
  virtual void initFromPoints(const Points& points);
  // Turns the object along its path, from startRotation (radians).
  virtual void alignRotation(bool flag, float startRotation = 0);
  virtual float progress() const { return _progress; }
  virtual void progress(float value);
  // The path point at share t, in the shared HELPER_POIINT: copy it before
  // the next call on any animator.
  virtual const foundation::geom::Point& getSuperPoint(float t);
  static const foundation::geom::Point& cubicBezierPoint(float t, const foundation::geom::Point& p0,
                                                         const foundation::geom::Point& p1,
                                                         const foundation::geom::Point& p2,
                                                         const foundation::geom::Point& p3);
  // The length estimate callers turn into tween durations.
  virtual float totalLength() const { return _totalLength; }
  lumen::display::DisplayObject* displayObject() const { return _object; }
  // The moved object's own.
  float alpha() const;
  void alpha(float value);
  float scaleX() const;
  void scaleX(float value);
  float scaleY() const;
  void scaleY(float value);
  // The control points of segment i (tests).
  const foundation::geom::Point& firstControl(std::size_t i) const { return _p1[i]; }
  const foundation::geom::Point& secondControl(std::size_t i) const { return _p2[i]; }

  static foundation::geom::Point HELPER_POIINT;

 protected:
  // The wave animators re-use segments' control points.
  std::vector<foundation::geom::Point> _p1, _p2;

 private:
  void updateSplines();
  static void computeControlPoints(const std::vector<float>& knots, std::vector<float>& p1, std::vector<float>& p2);

  lumen::display::DisplayObject* _object;
  Points _points;
  std::vector<float> _durations;
  float _totalLength = 0;
  float _progress = 0;
  bool _alignRotation = false;
  float _startRotation = 0;
  foundation::geom::Point _lastPoint;
};

// A spline flight that can be re-aimed while its tween runs: the following
// flights call updateLastPoint whenever their target has moved.
class BezierAnimatorUpdateble : public foundation::Object {
 public:
  // params hold "progress" 1 and the ease; the tween starts at once.
  BezierAnimatorUpdateble(lumen::display::DisplayObject* object, float duration, std::shared_ptr<tween::TweenVars> params,
                          const BezierAnimator::Points& bezierPoints);
  ~BezierAnimatorUpdateble() override;

  // Through the path's points at shares 0 and 0.5 to the new end; the tween keeps counting.
  virtual void updateLastPoint(float pX, float pY);
  BezierAnimator* animator() const { return _animator.get(); }
  float duration() const { return _currentDuration; }

 private:
  void createAnimator(const BezierAnimator::Points& points);

  std::shared_ptr<BezierAnimator> _animator;
  std::shared_ptr<tween::TweenVars> _params;
  lumen::display::DisplayObject* _object;
  float _duration;
  float _currentDuration;
  float _sumDuration = 0;
  std::shared_ptr<foundation::Object> _tween;
};

}  // namespace vantrel::graphics::wrapperAnimators
