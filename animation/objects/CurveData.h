#pragma once
#include <vector>

#include "foundation/geom/Point.h"

namespace rig::objects {

// A cubic Bézier easing curve from (0, 0) to (1, 1) through two inner
// control points, sampled lazily. A curve needs both points: setting a list
// of fewer throws ArgumentError.
class CurveData {
 public:
  static constexpr int SamplingTimes = 20;
  static constexpr float SamplingStep = 0.05f;

  CurveData();
  virtual ~CurveData() = default;

  virtual float getValueByProgress(float progress);
  virtual void refreshSampling();
  virtual void bezierCurve(float t, foundation::geom::Point& out) const;
  virtual void pointList(std::vector<foundation::geom::Point> value);
  virtual const std::vector<foundation::geom::Point>& pointList() const { return _pointList; }
  virtual bool isCurve() const;
  virtual const foundation::geom::Point& point1() const { return _pointList[0]; }
  virtual const foundation::geom::Point& point2() const { return _pointList[1]; }

  std::vector<foundation::geom::Point> sampling;

 private:
  bool _dataChanged = false;
  std::vector<foundation::geom::Point> _pointList;
};

}  // namespace rig::objects
