/*
 * Eases a progress value along a cubic Bézier curve. Setting control points only marks the curve
 * as changed; the next getValueByProgress resamples it into 19 inner points and interpolates
 * linearly between them.
 */
#include "animation/objects/CurveData.h"

#include "foundation/errors/ArgumentError.h"

namespace rig::objects {

using foundation::geom::Point;

// A new curve is the straight line, so that every read has two points.
CurveData::CurveData() : sampling(SamplingTimes - 1), _dataChanged(true), _pointList{Point(0, 0), Point(1, 1)} {}

void CurveData::pointList(std::vector<Point> value) {
  if (value.size() < 2) throw foundation::errors::ArgumentError("A curve needs two control points");
  _pointList = std::move(value);
  _dataChanged = true;
}

bool CurveData::isCurve() const {
  return !(point1().x == 0 && point1().y == 0 && point2().x == 1 && point2().y == 1);
}

// The end points (0, 0) and (1, 1) are built in, which leaves t³ as the last term. With control
// points (0, 0) and (1, 1), t = 0.5 gives 0.125 + 0.375 = 0.5 on both axes.
void CurveData::bezierCurve(float t, Point& out) const {
  const float u = 1 - t;
  const float t3 = t * t * t, a = 3 * t * u * u, b = 3 * t * t * u;
  out.x = t3 + a * point1().x + b * point2().x;
  out.y = t3 + a * point1().y + b * point2().y;
}

// Covers t from 0.05 to 0.95; the fixed ends are not stored.
void CurveData::refreshSampling() {
  for (int i = 0; i < SamplingTimes - 1; ++i)
    bezierCurve(static_cast<float>(i + 1) * SamplingStep, sampling[static_cast<std::size_t>(i)]);
  _dataChanged = false;
}

float CurveData::getValueByProgress(float progress) {
  if (_dataChanged) refreshSampling();
  for (std::size_t i = 0; i < sampling.size(); ++i) {
    if (progress <= sampling[i].x) {
      // Before the first sample the segment starts at (0, 0).
      if (i == 0) return sampling[0].y * progress / sampling[0].x;
      const Point& a = sampling[i - 1];
      const Point& b = sampling[i];
      return a.y + (b.y - a.y) * (progress - a.x) / (b.x - a.x);
    }
  }
  // Past the last sample the segment runs on to (1, 1).
  const Point& s = sampling.back();
  return s.y + (1 - s.y) * (progress - s.x) / (1 - s.x);
}

}  // namespace rig::objects
