/*
 * Builds a smooth chain of cubic segments through the knots and places an object on it by share of
 * length. initFromPoints() stores the knots and calls updateSplines(), which solves the control
 * points and fills _durations with the share at which each segment ends. progress() then asks
 * getSuperPoint() for the position, which finds the segment and evaluates its cubic.
 * BezierAnimatorUpdateble wraps such an animator with a tween and swaps the curve under it.
 */
#include "vantrel/graphics/wrapperAnimators/BezierAnimator.h"

#include <cmath>

#include "display/display/DisplayObject.h"
#include "display/tween/PropertyTable.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"

namespace vantrel::graphics::wrapperAnimators {

foundation::geom::Point BezierAnimator::HELPER_POIINT;

namespace {
// Scratch of the spline solver, cleared, never shrunk.
std::vector<float>& scratch(int which) {
  // Lists 0 to 3 belong to computeControlPoints() and 4 to 9 to updateSplines(), which passes its
  // own in by reference, so the two ranges must not overlap. All animators share them.
  static std::vector<float> lists[10];
  return lists[which];
}
}  // namespace

BezierAnimator::BezierAnimator(lumen::display::DisplayObject* object, const Points* bezierPoints)
    : _object(object), _lastPoint(0, 0) {
  if (bezierPoints) initFromPoints(*bezierPoints);
}
BezierAnimator::~BezierAnimator() = default;

void BezierAnimator::initFromPoints(const Points& points) {
  // A copy is kept because getSuperPoint() reads the segment ends from it at each step.
  _points = points;
  // The first turn of an aligned object is measured from the start of the path.
  if (!_points.empty()) _lastPoint = _points.front();
  _durations.clear();
  updateSplines();
}

void BezierAnimator::alignRotation(bool flag, float startRotation) {
  _alignRotation = flag;
  _startRotation = startRotation;
}

// Solves one coordinate at a time for controls that keep slope and curvature continuous at the
// inner knots. Needs at least two knots, since n - 1 indexes the last row. Knots 0, 3, 6 give p1 =
// 1, 4 and p2 = 2, 5, evenly spaced along the line.
void BezierAnimator::computeControlPoints(const std::vector<float>& k, std::vector<float>& p1, std::vector<float>& p2) {
  const std::size_t n = k.size() - 1;
  auto& a = scratch(0);
  auto& b = scratch(1);
  auto& c = scratch(2);
  auto& r = scratch(3);
  a.assign(n, 0);
  b.assign(n, 0);
  c.assign(n, 0);
  r.assign(n, 0);
  a[0] = 0, b[0] = 2, c[0] = 1, r[0] = k[0] + 2 * k[1];
  for (std::size_t i = 1; i + 1 < n; ++i) a[i] = 1, b[i] = 4, c[i] = 1, r[i] = 4 * k[i] + 2 * k[i + 1];
  // Written last: with two knots it replaces the first row.
  a[n - 1] = 2, b[n - 1] = 7, c[n - 1] = 0, r[n - 1] = 8 * k[n - 1] + k[n];
  // Forward elimination removes the a terms, leaving each row with its own unknown and the next
  // one, so the values can be found from the last row back.
  for (std::size_t i = 1; i < n; ++i) {
    const float m = a[i] / b[i - 1];
    b[i] -= m * c[i - 1];
    r[i] -= m * r[i - 1];
  }
  p1.assign(n, 0);
  p2.assign(n, 0);
  p1[n - 1] = r[n - 1] / b[n - 1];
  // The test lowers i before the body runs, so the unsigned index stops at 0 without wrapping, and
  // a single segment skips the loop.
  for (std::size_t i = n - 1; i-- > 0;) p1[i] = (r[i] - c[i] * p1[i + 1]) / b[i];
  // Puts each inner knot midway between the controls on either side of it, which makes the slopes
  // meet.
  for (std::size_t i = 0; i + 1 < n; ++i) p2[i] = 2 * k[i + 1] - p1[i + 1];
  p2[n - 1] = (k[n] + p1[n - 1]) / 2;
}

void BezierAnimator::updateSplines() {
  _p1.clear();
  _p2.clear();
  _totalLength = 0;
  // The control lists stay empty, which getSuperPoint() takes to mean that there is no curve.
  if (_points.size() < 2) return;
  const std::size_t n = _points.size() - 1;
  auto& kx = scratch(4);
  auto& ky = scratch(5);
  kx.clear();
  ky.clear();
  for (const auto& p : _points) {
    kx.push_back(p.x);
    ky.push_back(p.y);
  }
  auto& x1 = scratch(6);
  auto& x2 = scratch(7);
  auto& y1 = scratch(8);
  auto& y2 = scratch(9);
  computeControlPoints(kx, x1, x2);
  computeControlPoints(ky, y1, y2);
  // The leading 0 is the start of the first segment, so segment i runs from entry i to entry i +
  // 1.
  _durations.assign(1, 0);
  for (std::size_t i = 0; i < n; ++i) {
    _p1.emplace_back(x1[i], y1[i]);
    _p2.emplace_back(x2[i], y2[i]);
    const auto sq = [](const foundation::geom::Point& p, const foundation::geom::Point& q) {
      return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
    };
    // One root over the three legs of the control polygon.
    const float length = std::sqrt(sq(_p1[i], _points[i]) + sq(_p2[i], _p1[i]) + sq(_points[i + 1], _p2[i]));
    // An estimate, not the arc length: legs of 3, 4 and 12 count as 13, not 19.
    _durations.push_back(length);
    _totalLength += length;
  }
  // Lengths become running shares: 2 and 6 turn into 0, 0.25, 1. When all knots coincide the
  // shares stay 0, avoiding a division by zero.
  for (std::size_t i = 1; i < _durations.size(); ++i)
    _durations[i] = _durations[i - 1] + (_totalLength > 0 ? _durations[i] / _totalLength : 0);
}

const foundation::geom::Point& BezierAnimator::cubicBezierPoint(float t, const foundation::geom::Point& p0,
                                                                const foundation::geom::Point& p1,
                                                                const foundation::geom::Point& p2,
                                                                const foundation::geom::Point& p3) {
  const float u = 1 - t;
  // The four weights add up to 1, so t = 0 gives p0 and t = 1 gives p3.
  const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  HELPER_POIINT.x = a * p0.x + b * p1.x + c * p2.x + d * p3.x;
  HELPER_POIINT.y = a * p0.y + b * p1.y + c * p2.y + d * p3.y;
  return HELPER_POIINT;
}

const foundation::geom::Point& BezierAnimator::getSuperPoint(float t) {
  // Without a curve the object rests on its only knot, or at the origin when there is none.
  if (_p1.empty()) {
    HELPER_POIINT = _points.empty() ? foundation::geom::Point(0, 0) : _points.front();
    return HELPER_POIINT;
  }
  const std::size_t n = _p1.size();
  // The last segment is the fallback for a t above the final share, which rounding can leave just
  // under 1; u = 1 then still gives the end knot.
  std::size_t segment = n - 1;
  float u = t;
  for (std::size_t i = 0; i < n; ++i)
    if (_durations[i + 1] >= t) {
      // With shares 0, 0.25, 1, a t of 0.625 falls in the second segment at u = 0.5. A segment of
      // no length gives its end.
      segment = i;
      const float span = _durations[i + 1] - _durations[i];
      u = span > 0 ? (t - _durations[i]) / span : 1.f;
      break;
    }
  return cubicBezierPoint(u, _points[segment], _p1[segment], _p2[segment], _points[segment + 1]);
}

void BezierAnimator::progress(float value) {
  _progress = value;
  // Copied, because the returned reference is to the shared helper point.
  const foundation::geom::Point at = getSuperPoint(value);
  // The angle runs from the new position to the previous one, so a move to the right gives pi plus
  // _startRotation. With no movement it is _startRotation alone.
  if (_object) {
    _object->x(at.x);
    _object->y(at.y);
    if (_alignRotation) _object->rotation(_startRotation + std::atan2(_lastPoint.y - at.y, _lastPoint.x - at.x));
  }
  _lastPoint = at;
}

// Without an object, alpha and scale read as 1 and writes are dropped, so an animator used only
// for measuring still works.
float BezierAnimator::alpha() const { return _object ? _object->alpha() : 1.f; }
void BezierAnimator::alpha(float value) {
  if (_object) _object->alpha(value);
}
float BezierAnimator::scaleX() const { return _object ? _object->scaleX() : 1.f; }
void BezierAnimator::scaleX(float value) {
  if (_object) _object->scaleX(value);
}
float BezierAnimator::scaleY() const { return _object ? _object->scaleY() : 1.f; }
void BezierAnimator::scaleY(float value) {
  if (_object) _object->scaleY(value);
}

// The object is held by plain pointer and must outlive the flight.
BezierAnimatorUpdateble::BezierAnimatorUpdateble(lumen::display::DisplayObject* object, float duration,
                                                 std::shared_ptr<tween::TweenVars> params,
                                                 const BezierAnimator::Points& bezierPoints)
    : _params(std::move(params)), _object(object), _duration(duration), _currentDuration(duration) {
  createAnimator(bezierPoints);
}
BezierAnimatorUpdateble::~BezierAnimatorUpdateble() = default;

void BezierAnimatorUpdateble::createAnimator(const BezierAnimator::Points& points) {
  _animator = std::make_shared<BezierAnimator>(_object, &points);
  _tween = tween::Tween::to(_animator, _currentDuration, _params);
}

void BezierAnimatorUpdateble::updateLastPoint(float pX, float pY) {
  if (!_animator) return;
  // Both points are copied from the old curve before it is replaced; a reference would be
  // overwritten by the second call.
  const foundation::geom::Point start = _animator->getSuperPoint(0);
  const foundation::geom::Point middle = _animator->getSuperPoint(0.5f);
  // The same animator, so its running tween goes on along the new curve.
  _animator->initFromPoints({start, middle, foundation::geom::Point(pX, pY)});
}

// Names a tween can drive on the animator. Alpha and scale pass through to the moved object, so
// one tween can handle both path and look.
TWEEN_PROPERTIES(BezierAnimator)
    .prop("progress", [](BezierAnimator& a) { return a.progress(); }, [](BezierAnimator& a, float v) { a.progress(v); })
    .prop("alpha", [](BezierAnimator& a) { return a.alpha(); }, [](BezierAnimator& a, float v) { a.alpha(v); })
    .prop("scaleX", [](BezierAnimator& a) { return a.scaleX(); }, [](BezierAnimator& a, float v) { a.scaleX(v); })
    .prop("scaleY", [](BezierAnimator& a) { return a.scaleY(); }, [](BezierAnimator& a, float v) { a.scaleY(v); });

}  // namespace vantrel::graphics::wrapperAnimators
