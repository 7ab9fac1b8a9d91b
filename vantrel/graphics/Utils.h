#pragma once

namespace foundation::geom {
class Point;
}

namespace vantrel::graphics {

class Utils {
 public:
  // Seconds on the display clock that drives the level (the current
  // juggler's accumulated time), 0 without one. Never the wall clock: what
  // is timed with it must replay the same way headless and in a window.
  static double GetTimerSeconds();
  // Radians from a to b: atan2(b.y - a.y, b.x - a.x).
  static float getAngle(const foundation::geom::Point& a, const foundation::geom::Point& b);
};

}  // namespace vantrel::graphics
